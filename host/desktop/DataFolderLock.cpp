// The data folder's lock: flock() on the folder, released by the kernel when the process ends,
// however it ends.
#include "desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tidewick::host {

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) ::close(_fd);
}

DataFolderLock::Outcome DataFolderLock::acquire(const std::string& folder, std::string& why) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot open the data folder " + folder + ": " + std::strerror(errno);
        return Outcome::kUnavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        why = held ? "the game is already running on the data folder " + folder
                   : "cannot lock the data folder " + folder + ": " + std::strerror(errno);
        ::close(fd);
        return held ? Outcome::kHeldElsewhere : Outcome::kUnavailable;
    }
    if (_fd >= 0) ::close(_fd);
    _fd = fd;
    return Outcome::kLocked;
}

}  // namespace tidewick::host
