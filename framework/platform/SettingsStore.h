// The key-value settings store: one SQLite file, "settings.db", in the data directory, with the
// fixed schema settings(key TEXT PRIMARY KEY NOT NULL, value). Setters change memory; flush()
// writes every changed key in one transaction (WAL journal, synchronous=NORMAL). A file that
// cannot be opened or read is moved aside as "settings.db.corrupt-<time>", reported once in the
// log, and play goes on with a fresh store. Keys are always bound parameters, never SQL text.
#pragma once

#include <memory>
#include <string>

namespace fw {

class SettingsStore {
public:
    // The store in DataDirectory::get(), opened on first use.
    static SettingsStore* getInstance();
    // Closes the store without flushing (the next getInstance() opens it again).
    static void destroyInstance();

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

    // Writes every key changed since the last flush in one transaction; true when it committed.
    bool flush();

    ~SettingsStore();

private:
    SettingsStore();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace fw
