// A transaction scope on the settings store: every flush made while one is open waits, and the
// end of the outermost scope commits all of it at once. Nested scopes join the outer one.
#pragma once

namespace fw {

class SettingsScope {
public:
    // A synced commit is on disk before the scope's end returns (a paid purchase); a normal one
    // survives a killed process and may lose only the last moments to a power cut.
    enum class Commit { Normal, Synced };

    explicit SettingsScope(Commit commit = Commit::Normal);
    // The outermost scope commits here.
    ~SettingsScope();
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;
};

}  // namespace fw
