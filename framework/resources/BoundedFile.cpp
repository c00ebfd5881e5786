// Whole-file reads that stop one byte past their cap.
#include "framework/resources/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace fw {
namespace {

std::string tooLarge(size_t limit) {
    return "is larger than " + std::to_string(limit) + " bytes";
}

// Reads until the end or one byte past the cap, whichever comes first, straight into the text.
// A regular file's size is known ahead, so the text is sized once, one byte over to see the end
// (grown from a small buffer, it was copied several times over: most of reading a font).
bool readUpTo(int fd, size_t limit, std::string& text) {
    constexpr size_t kChunk = 65536;
    struct stat info {};
    const bool sized = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    text.resize(std::min(sized ? static_cast<size_t>(info.st_size) : 0, limit) + 1);
    size_t used = 0;
    while (used <= limit) {
        if (used == text.size()) text.resize(std::min(limit + 1, std::max(2 * used, kChunk)));
        const ssize_t got = ::read(fd, &text[used], text.size() - used);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        used += static_cast<size_t>(got);
    }
    text.resize(used);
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

namespace {

bool regularWithin(bool statted, const struct stat& info, size_t limit, std::string& error) {
    if (!statted || !S_ISREG(info.st_mode)) {
        error = "is not a readable file";
        return false;
    }
    if (static_cast<size_t>(info.st_size) <= limit) return true;
    error = tooLarge(limit);
    return false;
}

}  // namespace

bool BoundedFile::fits(const std::string& path, size_t limit, std::string& error) {
    struct stat info {};
    return regularWithin(::stat(path.c_str(), &info) == 0, info, limit, error);
}

bool BoundedFile::fits(int fd, size_t limit, std::string& error) {
    struct stat info {};
    return regularWithin(::fstat(fd, &info) == 0, info, limit, error);
}

}  // namespace fw
