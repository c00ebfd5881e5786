// The game's settings that belong to where it runs rather than to the player: the support
// e-mail address, the phone host's activity class and the server-time endpoint. They come from
// the settings file (docs/SETTINGS.md), which also holds the host's own settings, and from the
// host's command-line options, which win.
#pragma once

#include <map>
#include <string>

namespace tidewick {

class GameSettings {
public:
    static constexpr const char* kSupportEmail = "supportEmail";
    static constexpr const char* kHostClass = "hostClass";
    static constexpr const char* kServerTimeUrl = "serverTimeUrl";
    // Where earlier versions stored the endpoint in the player's store.
    static constexpr const char* kRetiredServerTimeKey = "serverTimeHost";

    using Values = std::map<std::string, std::string>;

    static GameSettings& get();
    // Back to the state before any file or option (tests).
    static void reset();

    // Reads a settings file's "key = value" lines into `into` ('#' starts a comment line,
    // blank lines are skipped, spaces around key and value are dropped, a later line wins).
    // False, with the line number and the reason in `error`, at the first line it cannot
    // take; the lines before it are kept.
    static bool readFile(const std::string& path, Values& into, std::string& error);
    static bool readText(const std::string& text, Values& into, std::string& error);

    static bool isGameKey(const std::string& key);
    // Sets one of the game's keys; false for any other key.
    bool set(const std::string& key, const std::string& value);
    // Takes the game's keys from `values` and leaves the others (the host's own).
    void setAll(const Values& values);

    const std::string& supportEmail() const { return _supportEmail; }
    // Empty: the host class of the build.
    const std::string& hostClass() const { return _hostClass; }
    // The base address of the server-time request (the request's path is the engine's).
    const std::string& serverTimeUrl() const { return _serverTimeUrl; }

    // Hands this run's server-time endpoint to the engine (empty: no request), and removes the
    // copy that earlier versions kept in the player's store: host settings are not player data.
    void applyToEngine() const;

private:
    std::string _supportEmail;
    std::string _hostClass;
    std::string _serverTimeUrl;
};

}  // namespace tidewick
