// A whole file mapped read-only into memory, for data read in scattered pieces (a font's tables
// and glyphs): only the pages read are brought in, straight from the system's file cache, with
// no copy. The file must not be cut short while mapped, as the game's own data files never are.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace fw {

class MappedFile {
public:
    // The file mapped when it is a regular file of 1 to `limit` bytes; otherwise nullptr and
    // `error` says why ("cannot be read", "is larger than N bytes", "is empty").
    static std::unique_ptr<MappedFile> open(const std::string& path, size_t limit,
                                            std::string& error);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* data() const { return _data; }
    size_t size() const { return _size; }

private:
    MappedFile(void* data, size_t size) : _data(data), _size(size) {}

    void* _data;
    size_t _size;
};

}  // namespace fw
