// The key-value settings store on one SQLite file: values are loaded once into memory, setters
// change memory, and flush() (or the end of the outermost scope) writes the changed keys in one
// transaction through statements prepared once.
#include "framework/platform/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "framework/base/Clock.h"
#include "framework/base/Log.h"
#include "framework/platform/DataDirectory.h"

namespace fw {
namespace {

constexpr const char* kLogTag = "SettingsStore";
constexpr const char* kFileName = "settings.db";
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value)";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";

// A stored value of a storage kind we do not read (NULL, BLOB from an outside tool) is kept as
// std::monostate: the key exists, but every typed read answers its default.
using Value = SettingsStore::StoredValue;

struct OpenFailure {
    int code = SQLITE_OK;
    std::string reason;
};

// Only a file that SQLite calls damaged or not a database (or whose schema is not ours, reported
// as damage) is moved aside. Every other failure (a full disk, a read-only folder, a lock, an
// I/O error) says nothing about the file, which is then kept as it is.
bool isDamage(const OpenFailure& failure) {
    const int primary = failure.code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// An SQLite URI for a file path, with every byte outside the unreserved set escaped.
std::string fileUri(const std::string& path, const char* query) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += {'%', kHex[c >> 4], kHex[c & 15]};
        }
    }
    return uri + "?" + query;
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool hasContent(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && info.st_size > 0;
}

// Renames without ever replacing a file that is already there.
bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // Filesystems without the flag: a hard link fails on an existing name just the same.
    return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
}

// One prepared statement, finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return _stmt; }
    explicit operator bool() const { return _stmt != nullptr; }

private:
    sqlite3_stmt* _stmt = nullptr;
};

Value readColumn(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            return static_cast<int64_t>(sqlite3_column_int64(stmt, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, column);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
        }
        default:
            return std::monostate{};
    }
}

int bindValue(sqlite3_stmt* stmt, int index, const Value& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) {
        return sqlite3_bind_int64(stmt, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(stmt, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text(stmt, index, text->data(), static_cast<int>(text->size()),
                                 SQLITE_TRANSIENT);
    }
    return sqlite3_bind_null(stmt, index);
}

int bindKey(sqlite3_stmt* stmt, const std::string& key) {
    return sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

std::string errorText(sqlite3* db, const std::string& what) {
    return what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory");
}

// The statements every commit runs, prepared once on the first commit and kept until the store
// closes: a commit then costs only the steps, not the parsing.
struct CommitStatements {
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;

    bool prepare(sqlite3* db) {
        const std::pair<sqlite3_stmt**, const char*> sources[] = {
            {&begin, "BEGIN IMMEDIATE"}, {&commit, "COMMIT"}, {&rollback, "ROLLBACK"},
            {&upsert, kUpsert},          {&remove, kDelete},
        };
        for (const auto& [statement, sql] : sources) {
            if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) !=
                SQLITE_OK) {
                finalize();
                return false;
            }
        }
        return true;
    }
    bool prepared() const { return begin != nullptr; }
    void finalize() {
        for (sqlite3_stmt** statement : {&begin, &commit, &rollback, &upsert, &remove}) {
            sqlite3_finalize(*statement);
            *statement = nullptr;
        }
    }
};

// Runs a statement without results from its start; true when it completed.
bool run(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    return sqlite3_step(statement) == SQLITE_DONE;
}

}  // namespace

struct SettingsStore::Impl {
    sqlite3* db = nullptr;
    std::string path;
    std::map<std::string, Value> values;
    // Keys changed since the last flush; a key no longer in `values` was deleted.
    std::set<std::string> changed;
    bool flushFailureReported = false;
    CommitStatements statements;
    // Open transaction scopes, and whether one of them asked for a synced commit.
    int scopeDepth = 0;
    bool scopeSynced = false;
    std::function<void()> commitHook;

    ~Impl() { close(); }

    void close() {
        statements.finalize();
        sqlite3_close_v2(db);
        db = nullptr;
    }

    void open();
    void startFresh(const OpenFailure& damage);
    void keepFile(const OpenFailure& failure);
    std::optional<OpenFailure> openAndLoad();
    std::optional<OpenFailure> loadReadOnly(const char* query);
    std::optional<OpenFailure> checkFile();
    std::optional<OpenFailure> execute(const char* sql, const char* what);
    std::optional<OpenFailure> checkIntegrity();
    std::optional<OpenFailure> checkSchema();
    std::optional<OpenFailure> load();
    std::string moveAside();

    const Value* find(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }
    // A value equal to the one held changes nothing, so a save of unchanged keys writes nothing.
    void set(const std::string& key, Value value) {
        auto [at, added] = values.try_emplace(key, value);
        if (!added && at->second == value) return;
        at->second = std::move(value);
        changed.insert(key);
    }

    bool commit(bool synced);
    bool writeChanges(bool synced);
    bool writeOne(const std::string& key);
    void reportFailure(const std::string& reason);
};

std::optional<OpenFailure> SettingsStore::Impl::execute(const char* sql, const char* what) {
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code == SQLITE_OK) return std::nullopt;
    OpenFailure failure{code, std::string(what) + ": " + (message != nullptr ? message : "")};
    sqlite3_free(message);
    return failure;
}

// The full check, not the quick one: a table whose index is out of step with its rows passes the
// quick check, takes writes, and fails to read at the next start, when every save made on it in
// between would go aside with it. A store of a few hundred keys is checked in a millisecond.
std::optional<OpenFailure> SettingsStore::Impl::checkIntegrity() {
    Statement check(db, "PRAGMA integrity_check");
    if (!check) return OpenFailure{sqlite3_errcode(db), errorText(db, "integrity check")};
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) return OpenFailure{step, errorText(db, "integrity check")};
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    const std::string verdict = answer != nullptr ? answer : "";
    if (verdict == "ok") return std::nullopt;
    return OpenFailure{SQLITE_CORRUPT, "integrity check: " + verdict};
}

// A missing table is fine (it is created next); a table with other columns is not ours.
std::optional<OpenFailure> SettingsStore::Impl::checkSchema() {
    Statement columns(db, "SELECT name FROM pragma_table_info('settings') ORDER BY cid");
    if (!columns) return OpenFailure{sqlite3_errcode(db), errorText(db, "schema")};
    std::vector<std::string> names;
    while (sqlite3_step(columns.get()) == SQLITE_ROW) {
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0)));
    }
    if (names.empty() || names == std::vector<std::string>{"key", "value"}) return std::nullopt;
    return OpenFailure{SQLITE_CORRUPT, "schema: the settings table has other columns"};
}

std::optional<OpenFailure> SettingsStore::Impl::load() {
    Statement select(db, "SELECT key, value FROM settings");
    if (!select) return OpenFailure{sqlite3_errcode(db), errorText(db, "read")};
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (key == nullptr) continue;
        const auto length = static_cast<size_t>(sqlite3_column_bytes(select.get(), 0));
        values[std::string(key, length)] = readColumn(select.get(), 1);
    }
    if (step == SQLITE_DONE) return std::nullopt;
    values.clear();
    return OpenFailure{step, errorText(db, "read")};
}

// Checked before anything writes, so a damaged file is moved aside exactly as it was found.
std::optional<OpenFailure> SettingsStore::Impl::checkFile() {
    if (auto failure = checkIntegrity()) return failure;
    return checkSchema();
}

std::optional<OpenFailure> SettingsStore::Impl::openAndLoad() {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) return OpenFailure{code, errorText(db, "open")};
    sqlite3_busy_timeout(db, 2000);
    // The game is the file's only user: holding its lock from the first read to the close spares
    // every commit the file locks it would otherwise take and give back, and keeps the journal's
    // index in memory rather than in a shared file. Set before anything reads the file.
    if (auto failure = execute("PRAGMA locking_mode=EXCLUSIVE", "locking")) return failure;
    if (auto failure = checkFile()) return failure;
    if (auto failure = execute("PRAGMA journal_mode=WAL", "journal mode")) return failure;
    if (auto failure = execute("PRAGMA synchronous=NORMAL", "synchronous")) return failure;
    if (auto failure = execute(kSchema, "schema")) return failure;
    return load();
}

// Reads the file without writing anything beside it; the connection is closed afterwards.
std::optional<OpenFailure> SettingsStore::Impl::loadReadOnly(const char* query) {
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(fileUri(path, query).c_str(), &db, flags, nullptr);
    auto failure =
        code != SQLITE_OK ? std::optional(OpenFailure{code, errorText(db, "open")}) : checkFile();
    if (!failure) failure = load();
    close();
    return failure;
}

// Renames the damaged file (with its journal files, so the copy stays readable as it was) to
// settings.db.corrupt-<unix time>, with "-2", "-3"... when that name is taken: no earlier copy
// is ever replaced. Answers the new name, or "" when the file could not be moved.
std::string SettingsStore::Impl::moveAside() {
    const std::string stem = path + ".corrupt-" + std::to_string(Clock::nowSeconds());
    for (int n = 1; n <= 1000; ++n) {
        const std::string aside = n == 1 ? stem : stem + "-" + std::to_string(n);
        if (exists(aside) || exists(aside + "-wal") || exists(aside + "-shm")) continue;
        if (!renameNoReplace(path, aside)) {
            if (errno == EEXIST) continue;
            return "";
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            if (exists(path + suffix)) renameNoReplace(path + suffix, aside + suffix);
        }
        return aside;
    }
    return "";
}

void SettingsStore::Impl::open() {
    path = filePath();
    auto failure = openAndLoad();
    if (!failure) return;
    close();
    values.clear();
    if (isDamage(*failure)) {
        startFresh(*failure);
    } else {
        keepFile(*failure);
    }
}

void SettingsStore::Impl::startFresh(const OpenFailure& damage) {
    const std::string aside = moveAside();
    if (aside.empty()) {
        Log::warning(kLogTag, path + " is damaged (" + damage.reason +
                                  ") and cannot be moved aside; settings are kept in memory only");
        return;
    }
    Log::warning(kLogTag, path + " is damaged (" + damage.reason + "); moved aside as " + aside +
                              ", starting a fresh store");
    if (openAndLoad()) close();
}

// The file stays as it is and is tried again at the next start; meanwhile the game plays from
// what can be read of it (read-only, or, with no journal left to replay, as an unchanging file
// when not even the read-only journal index can be made) and writes nothing.
void SettingsStore::Impl::keepFile(const OpenFailure& failure) {
    std::optional<OpenFailure> unread = loadReadOnly("mode=ro");
    if (unread && !hasContent(path + "-wal")) unread = loadReadOnly("immutable=1");
    if (unread) values.clear();
    Log::warning(kLogTag,
                 path + " cannot be written (" + failure.reason + "); " +
                     (unread ? "starting from defaults" : "playing from its saved values") +
                     ", kept in memory only until the next start");
}

bool SettingsStore::Impl::writeOne(const std::string& key) {
    const Value* value = find(key);
    sqlite3_stmt* stmt = value != nullptr ? statements.upsert : statements.remove;
    sqlite3_reset(stmt);
    bool bound = bindKey(stmt, key) == SQLITE_OK;
    if (value != nullptr) bound = bound && bindValue(stmt, 2, *value) == SQLITE_OK;
    return bound && sqlite3_step(stmt) == SQLITE_DONE;
}

// One transaction for every changed key. A synced commit makes SQLite sync the journal before
// COMMIT answers; every other commit keeps synchronous=NORMAL. The switch is not a prepared
// statement: SQLite applies a synchronous pragma when it is prepared, not when it runs. The
// failure is read before the rollback, which would replace SQLite's message with its own.
bool SettingsStore::Impl::writeChanges(bool synced) {
    if (!statements.prepared() && !statements.prepare(db)) {
        reportFailure(errorText(db, "prepare"));
        return false;
    }
    if (synced) {
        if (auto failure = execute("PRAGMA synchronous=FULL", "synced commit")) {
            reportFailure(failure->reason);
            return false;
        }
    }
    bool written = run(statements.begin);
    written = written && std::all_of(changed.begin(), changed.end(),
                                     [&](const std::string& key) { return writeOne(key); });
    written = written && run(statements.commit);
    if (!written) {
        reportFailure(errorText(db, "flush failed"));
        if (!sqlite3_get_autocommit(db)) run(statements.rollback);
    }
    for (sqlite3_stmt* statement : {statements.upsert, statements.remove})
        sqlite3_clear_bindings(statement);
    if (synced) execute("PRAGMA synchronous=NORMAL", "synchronous");
    return written;
}

// Changes stay pending for the next commit; one line per run of failures, not one per call.
void SettingsStore::Impl::reportFailure(const std::string& reason) {
    if (flushFailureReported) return;
    Log::warning(kLogTag, reason);
    flushFailureReported = true;
}

bool SettingsStore::Impl::commit(bool synced) {
    if (changed.empty()) return true;
    if (db == nullptr) return false;
    if (!writeChanges(synced)) return false;
    changed.clear();
    flushFailureReported = false;
    return true;
}

SettingsStore::SettingsStore() : _impl(std::make_unique<Impl>()) {
    _impl->open();
}

SettingsStore::~SettingsStore() = default;

namespace {
std::unique_ptr<SettingsStore>& instance() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
}  // namespace

std::string SettingsStore::filePath() {
    return DataDirectory::get() + "/" + kFileName;
}

SettingsStore* SettingsStore::getInstance() {
    if (!instance()) instance().reset(new SettingsStore());
    return instance().get();
}

void SettingsStore::destroyInstance() {
    instance().reset();
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    const Value* value = _impl->find(key);
    const auto* integer = value != nullptr ? std::get_if<int64_t>(value) : nullptr;
    if (integer == nullptr) return defaultValue;
    return static_cast<int>(std::clamp<int64_t>(*integer, INT_MIN, INT_MAX));
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    const Value* value = _impl->find(key);
    const auto* integer = value != nullptr ? std::get_if<int64_t>(value) : nullptr;
    return integer != nullptr ? *integer != 0 : defaultValue;
}

double SettingsStore::getDoubleForKey(const std::string& key, double defaultValue) const {
    const Value* value = _impl->find(key);
    if (value == nullptr) return defaultValue;
    if (const auto* real = std::get_if<double>(value)) return *real;
    if (const auto* integer = std::get_if<int64_t>(value)) return static_cast<double>(*integer);
    return defaultValue;
}

std::string SettingsStore::getStringForKey(const std::string& key,
                                           const std::string& defaultValue) const {
    const Value* value = _impl->find(key);
    const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : defaultValue;
}

bool SettingsStore::hasKey(const std::string& key) const {
    return _impl->find(key) != nullptr;
}

void SettingsStore::setIntegerForKey(const std::string& key, int value) {
    _impl->set(key, static_cast<int64_t>(value));
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
    _impl->set(key, static_cast<int64_t>(value ? 1 : 0));
}

void SettingsStore::setDoubleForKey(const std::string& key, double value) {
    _impl->set(key, value);
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    _impl->set(key, value);
}

void SettingsStore::deleteValueForKey(const std::string& key) {
    if (_impl->values.erase(key) == 0) return;
    _impl->changed.insert(key);
}

bool SettingsStore::flush() {
    if (_impl->scopeDepth > 0) return true;  // the outermost scope commits
    return _impl->commit(false);
}

void SettingsStore::openScope(bool synced) {
    ++_impl->scopeDepth;
    _impl->scopeSynced = _impl->scopeSynced || synced;
}

bool SettingsStore::closeScope() {
    if (_impl->scopeDepth == 0 || --_impl->scopeDepth > 0) return true;
    const bool synced = _impl->scopeSynced;
    _impl->scopeSynced = false;
    return _impl->commit(synced);
}

void SettingsStore::setCommitHook(std::function<void()> hook) {
    _impl->commitHook = std::move(hook);
    if (_impl->db == nullptr) return;
    int (*callHook)(void*) = [](void* impl) {
        static_cast<Impl*>(impl)->commitHook();
        return 0;  // the commit goes on
    };
    sqlite3_commit_hook(_impl->db, _impl->commitHook ? callHook : nullptr, _impl.get());
}

void SettingsStore::forEachValue(
    const std::function<void(const std::string& key, const StoredValue& value)>& visit) const {
    for (const auto& [key, value] : _impl->values)
        visit(key, value);
}

}  // namespace fw
