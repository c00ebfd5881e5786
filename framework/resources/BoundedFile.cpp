// Whole-file reads that stop one byte past their cap.
#include "framework/resources/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fw {
namespace {

std::string tooLarge(size_t limit) {
    return "is larger than " + std::to_string(limit) + " bytes";
}

// Reads until the end or one byte past the cap, whichever comes first.
bool readUpTo(int fd, size_t limit, std::string& text) {
    char buffer[65536];
    while (text.size() <= limit) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return true;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        text.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

}  // namespace

bool BoundedFile::read(const std::string& path, size_t limit, std::string& text,
                       std::string& error) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot be read";
        return false;
    }
    const bool complete = readUpTo(fd, limit, text);
    ::close(fd);
    if (complete && text.size() <= limit) return true;
    error = complete ? tooLarge(limit) : "cannot be read";
    text.clear();
    return false;
}

bool BoundedFile::fits(const std::string& path, size_t limit, std::string& error) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "is not a readable file";
        return false;
    }
    if (static_cast<size_t>(info.st_size) <= limit) return true;
    error = tooLarge(limit);
    return false;
}

}  // namespace fw
