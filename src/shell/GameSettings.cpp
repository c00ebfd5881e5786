// The game's settings of where it runs: support e-mail, host class, server-time endpoint.
#include "shell/GameSettings.h"

#include <sstream>
#include <string_view>

#include "engine/GameDataManager.h"
#include "framework/platform/SettingsStore.h"
#include "framework/resources/BoundedFile.h"

namespace tidewick {

namespace {

// Returns a view into `text`, so the text must outlive the result. Dropping '\r' lets files with
// Windows line ends work, since getline cuts only at the '\n'.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

GameSettings& GameSettings::get() {
    static GameSettings settings;
    return settings;
}

void GameSettings::reset() {
    get() = GameSettings();
}

bool GameSettings::isGameKey(const std::string& key) {
    return key == kSupportEmail || key == kHostClass || key == kServerTimeUrl;
}

bool GameSettings::set(const std::string& key, const std::string& value) {
    // The two arrays pair up by position: a new setting needs its field and its key at the same
    // index, and an entry in isGameKey too.
    std::string* const fields[] = {&_supportEmail, &_hostClass, &_serverTimeUrl};
    const char* const keys[] = {kSupportEmail, kHostClass, kServerTimeUrl};
    for (size_t i = 0; i < std::size(keys); ++i) {
        if (key != keys[i]) continue;
        *fields[i] = value;
        return true;
    }
    return false;
}

void GameSettings::setAll(const Values& values) {
    for (const auto& [key, value] : values)
        set(key, value);
}

bool GameSettings::readFile(const std::string& path, Values& into, std::string& error) {
    std::string text;
    if (!fw::BoundedFile::read(path, fw::BoundedFile::kSettingsFileLimit, text, error)) {
        error = path + ": " + error;
        return false;
    }
    if (readText(text, into, error)) return true;
    // The text error already starts with its line number, so the message reads like "path:3: not a
    // ...", while a failed read above gets "path: reason".
    error = path + ":" + error;
    return false;
}

bool GameSettings::readText(const std::string& text, Values& into, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string_view content = trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        // Only the first '=' splits the line: "a = b=c" gives the key "a" and the value "b=c". A
        // '#' after the value stays part of it.
        const size_t equals = content.find('=');
        const std::string key(trimmed(content.substr(0, equals)));
        // This test must stay ahead of the value's substr: without an '=', `equals` is npos, and
        // npos + 1 wraps to 0, which would take the whole line as the value.
        if (equals == std::string_view::npos || key.empty()) {
            error = std::to_string(number) + ": not a \"key = value\" line";
            return false;
        }
        into[key] = std::string(trimmed(content.substr(equals + 1)));
    }
    return true;
}

void GameSettings::applyToEngine() const {
    GameDataManager::serverTimeHost = _serverTimeUrl;
    auto* store = fw::SettingsStore::getInstance();
    // Once the old copy is gone, later starts return here and skip the flush.
    if (!store->hasKey(kRetiredServerTimeKey)) return;
    store->deleteValueForKey(kRetiredServerTimeKey);
    store->flush();
}

}  // namespace tidewick
