// The key-value settings store: one SQLite file, "settings.db", in the data directory, with the
// fixed schema settings(key TEXT PRIMARY KEY NOT NULL, value). Setters change memory; flush()
// writes every changed key in one transaction (WAL journal, synchronous=NORMAL); inside a
// SettingsScope the flushes wait for the scope's end, which commits once. A file that SQLite
// calls damaged (or with another schema) is moved aside under a name that never collides,
// reported once in the log, and play goes on with a fresh store; any other failure keeps the file
// and plays from what can be read of it, in memory only. Keys are always bound parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace fw {

class SettingsStore {
public:
    // A value as stored: nothing readable (NULL or BLOB), integer (and bool), real, or text.
    using StoredValue = std::variant<std::monostate, int64_t, double, std::string>;

    // The store in DataDirectory::get(), opened on first use.
    static SettingsStore* getInstance();
    // Closes the store without flushing (the next getInstance() opens it again).
    static void destroyInstance();
    // The store's file: settings.db in DataDirectory::get().
    static std::string filePath();

    // Typed reads; a missing key, or a value of another kind, answers the default.
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;
    bool hasKey(const std::string& key) const;

    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Every key and its value, in key order (for dumps and tools).
    void forEachValue(
        const std::function<void(const std::string& key, const StoredValue& value)>& visit) const;

    // Writes every key changed since the last flush in one transaction; true when it committed.
    // Inside a scope it writes nothing and answers true: the outermost scope's end commits.
    bool flush();

    // Calls `hook` inside every commit, before the commit is final (tests end the process there
    // to see what a commit cut short leaves); an empty hook removes it.
    void setCommitHook(std::function<void()> hook);

    ~SettingsStore();

private:
    friend class SettingsScope;
    SettingsStore();
    void openScope(bool synced);
    // Answers whether the outermost scope's commit succeeded (true for an inner scope).
    bool closeScope();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace fw
