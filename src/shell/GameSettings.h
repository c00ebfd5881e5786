// The game's settings that belong to where it runs rather than to the player: the support
// e-mail address, the phone host's activity class and the server-time endpoint. They come from
// the settings file (docs/SETTINGS.md) and the host's command-line options, which win.
#pragma once

#include <string>

namespace tidewick {

class GameSettings {
public:
    static constexpr const char* kSupportEmail = "supportEmail";
    static constexpr const char* kHostClass = "hostClass";
    static constexpr const char* kServerTimeUrl = "serverTimeUrl";

    static GameSettings& get();
    // Back to the state before any file or option (tests).
    static void reset();

    // Sets a known key; false for any other key.
    bool set(const std::string& key, const std::string& value);
    // Reads "key = value" lines ('#' starts a comment line; blank lines are skipped). False,
    // with the line number and the reason in `error`, at the first line it cannot take; the
    // lines before it are kept.
    bool loadFile(const std::string& path, std::string& error);
    bool loadText(const std::string& text, std::string& error);

    const std::string& supportEmail() const { return _supportEmail; }
    // Empty: the host class of the build.
    const std::string& hostClass() const { return _hostClass; }
    // The base address of the server-time request (the request's path is the engine's).
    const std::string& serverTimeUrl() const { return _serverTimeUrl; }

    // Hands the server-time endpoint to the engine, which reads it from the settings store;
    // nothing when none is set, so that a value stored before the start stays.
    void applyToSettingsStore() const;

private:
    std::string _supportEmail;
    std::string _hostClass;
    std::string _serverTimeUrl;
};

}  // namespace tidewick
