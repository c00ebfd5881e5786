// A whole file mapped read-only into memory.
#include "framework/resources/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/resources/BoundedFile.h"

namespace fw {

// Opens the file, checks its kind and size on the open descriptor, and maps it. The mapping
// outlives the closed descriptor and is released by the destructor.
std::unique_ptr<MappedFile> MappedFile::open(const std::string& path, size_t limit,
                                             std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot be read";
        return nullptr;
    }
    std::string why;
    struct stat info {};
    void* data = MAP_FAILED;
    // The size must be above zero because mmap rejects an empty length.
    if (BoundedFile::fits(fd, limit, why) && ::fstat(fd, &info) == 0 && info.st_size > 0)
        data = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (data != MAP_FAILED)
        return std::unique_ptr<MappedFile>(new MappedFile(data, static_cast<size_t>(info.st_size)));
    // An empty reason means the size check passed, so the file was empty or mapping failed.
    if (why.empty()) why = info.st_size == 0 ? "is empty" : "cannot be read";
    error = why;
    return nullptr;
}

MappedFile::~MappedFile() {
    ::munmap(_data, _size);
}

}  // namespace fw
