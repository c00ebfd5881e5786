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

bool DataFolderLock::acquire(const std::string& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the data folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        error = held ? "the game is already running on the data folder " + folder
                     : "cannot lock the data folder " + folder + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (_fd >= 0) ::close(_fd);
    _fd = fd;
    return true;
}

}  // namespace tidewick::host
