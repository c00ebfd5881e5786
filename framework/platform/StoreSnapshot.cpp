// A copy of a SQLite file as bytes, and a file made again from them.
#include "framework/platform/StoreSnapshot.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>

namespace fw {
namespace {

// One connection, closed when it goes.
class Connection {
public:
    Connection(const std::string& name, int flags) {
        if (sqlite3_open_v2(name.c_str(), &_db, flags, nullptr) != SQLITE_OK) _ok = false;
    }
    ~Connection() { sqlite3_close(_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* get() const { return _ok ? _db : nullptr; }
    std::string message() const { return _db ? sqlite3_errmsg(_db) : "out of memory"; }

private:
    sqlite3* _db = nullptr;
    bool _ok = true;
};

// Copies every page of `from` into `to` in one step.
bool copyDatabase(sqlite3* from, sqlite3* to, std::string& error) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (backup == nullptr) {
        error = sqlite3_errmsg(to);
        return false;
    }
    const int step = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (step == SQLITE_DONE) return true;
    error = sqlite3_errstr(step);
    return false;
}

// The file format's read and write versions (header bytes 18 and 19): 1 is a file with a
// rollback journal, 2 one with a write-ahead log, which a database in memory cannot have.
void markRollbackJournal(std::string& bytes) {
    constexpr size_t kHeaderSize = 100;
    if (bytes.size() < kHeaderSize) return;
    bytes[18] = bytes[19] = 1;
}

// True when SQLite's integrity check answers its one row "ok".
bool passesIntegrityCheck(sqlite3* db) {
    bool ok = false;
    auto readRow = [](void* into, int columns, char** values, char**) {
        *static_cast<bool*>(into) = columns == 1 && values[0] && std::strcmp(values[0], "ok") == 0;
        return 0;
    };
    return sqlite3_exec(db, "PRAGMA integrity_check", readRow, &ok, nullptr) == SQLITE_OK && ok;
}

bool copyIntoNewFile(sqlite3* from, const std::string& path, std::string& error) {
    const Connection file(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (file.get() != nullptr) return copyDatabase(from, file.get(), error);
    error = file.message();
    return false;
}

}  // namespace

std::optional<std::string> StoreSnapshot::read(const std::string& path, std::string& error) {
    const Connection file(path, SQLITE_OPEN_READONLY);
    const Connection memory(":memory:", SQLITE_OPEN_READWRITE);
    if (file.get() == nullptr || memory.get() == nullptr) {
        error = file.get() == nullptr ? file.message() : memory.message();
        return std::nullopt;
    }
    if (!copyDatabase(file.get(), memory.get(), error)) return std::nullopt;
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(memory.get(), "main", &size, 0);
    if (bytes == nullptr) {
        error = "the copy cannot be taken";
        return std::nullopt;
    }
    std::string copy(reinterpret_cast<const char*>(bytes), static_cast<size_t>(size));
    sqlite3_free(bytes);
    markRollbackJournal(copy);
    return copy;
}

bool StoreSnapshot::write(const std::string& path, const std::string& bytes, std::string& error) {
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) {
        error = path + " exists already";
        return false;
    }
    const Connection memory(":memory:", SQLITE_OPEN_READWRITE);
    if (memory.get() == nullptr) {
        error = memory.message();
        return false;
    }
    // SQLite frees the buffer it is given; it must come from its own allocator.
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.empty() ? 1 : bytes.size()));
    if (buffer == nullptr) {
        error = "out of memory";
        return false;
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    const int loaded = sqlite3_deserialize(memory.get(), "main", buffer, size, size,
                                           SQLITE_DESERIALIZE_FREEONCLOSE);
    if (loaded != SQLITE_OK) {
        error = sqlite3_errstr(loaded);
        return false;
    }
    // The bytes may be anything: check them before a file is made from them.
    if (!passesIntegrityCheck(memory.get())) {
        error = "the bytes are not a sound database";
        return false;
    }
    if (copyIntoNewFile(memory.get(), path, error)) return true;
    // No half-made store is left for the game to open.
    std::filesystem::remove(path, ignored);
    return false;
}

}  // namespace fw
