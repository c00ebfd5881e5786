// Whole-file reads with a size cap fitting the file's kind, so a huge or endless file (a device,
// a runaway log) is refused with a clear error instead of filling memory.
#pragma once

#include <cstddef>
#include <string>

namespace fw {

class BoundedFile {
public:
    // Data files the game reads whole: layouts, property lists, fonts, "chapter.xml", scripts.
    static constexpr size_t kDataFileLimit = size_t(4) << 20;
    // Small settings files, such as the host's own.
    static constexpr size_t kSettingsFileLimit = size_t(64) << 10;
    // Pictures handed to the image decoder.
    static constexpr size_t kPictureFileLimit = size_t(32) << 20;

    // Reads the file if it holds at most `limit` bytes; otherwise false with `error` saying why
    // ("cannot be read", "is larger than N bytes"), and `text` empty.
    static bool read(const std::string& path, size_t limit, std::string& text, std::string& error);
    // True when the file is a regular file of at most `limit` bytes (else `error` says why).
    static bool fits(const std::string& path, size_t limit, std::string& error);
    // The same for a file already open.
    static bool fits(int fd, size_t limit, std::string& error);
};

}  // namespace fw
