// A copy of a SQLite file as bytes, and a file made again from such bytes: a recorded run keeps
// the store it started from this way. Both go through SQLite's backup, so a store a game left
// with its recent commits still in the write-ahead log is copied whole and consistent.
#pragma once

#include <optional>
#include <string>

namespace fw {

class StoreSnapshot {
public:
    // The database at `path` as the bytes of one self-contained file; nullopt (and why) when it
    // cannot be read.
    static std::optional<std::string> read(const std::string& path, std::string& error);
    // Writes the database held in `bytes` to `path`, which must not exist yet; false (and why)
    // when the bytes are not a database or the file cannot be written.
    static bool write(const std::string& path, const std::string& bytes, std::string& error);
};

}  // namespace fw
