// The backend that plays nothing and records every command.
#include "framework/platform/SilentAudioBackend.h"

#include <cstdio>

namespace fw {
namespace {

std::string flag(bool value) {
    return value ? "true" : "false";
}

// %g keeps six significant digits and drops trailing zeros, so 1.0 gives "1" and 0.1234567 gives
// "0.123457"; the longest such text fits well within 32 bytes.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

// The caller must already hold _mutex: it is not recursive, so locking it again here would be an
// error. At kKeptCalls entries the oldest goes before the new one is added, so the 4097th command
// pushes out the first.
void SilentAudioBackend::record(std::string operation, std::vector<std::string> arguments) {
    if (_calls.size() == kKeptCalls) _calls.pop_front();
    _calls.push_back({std::move(operation), std::move(arguments)});
}

void SilentAudioBackend::preloadBackgroundMusic(const std::string& file) {
    std::lock_guard lock(_mutex);
    record("preloadBackgroundMusic", {file});
}

void SilentAudioBackend::playBackgroundMusic(const std::string& file, bool loop) {
    std::lock_guard lock(_mutex);
    record("playBackgroundMusic", {file, flag(loop)});
    _musicPlaying = true;
    _musicPaused = false;
}

void SilentAudioBackend::stopBackgroundMusic(bool releaseData) {
    std::lock_guard lock(_mutex);
    record("stopBackgroundMusic", {flag(releaseData)});
    _musicPlaying = false;
    _musicPaused = false;
}

void SilentAudioBackend::pauseBackgroundMusic() {
    std::lock_guard lock(_mutex);
    record("pauseBackgroundMusic", {});
    // Pausing while nothing plays is recorded but leaves the state unpaused.
    _musicPaused = _musicPlaying;
}

void SilentAudioBackend::resumeBackgroundMusic() {
    std::lock_guard lock(_mutex);
    record("resumeBackgroundMusic", {});
    _musicPaused = false;
}

bool SilentAudioBackend::isBackgroundMusicPlaying() const {
    std::lock_guard lock(_mutex);
    return _musicPlaying && !_musicPaused;
}

void SilentAudioBackend::preloadEffect(const std::string& file) {
    std::lock_guard lock(_mutex);
    record("preloadEffect", {file});
}

unsigned SilentAudioBackend::playEffect(const std::string& file, const EffectPlayback& playback) {
    std::lock_guard lock(_mutex);
    record("playEffect", {file, flag(playback.loop), number(playback.pitch), number(playback.pan),
                          number(playback.gain)});
    // Counts up before answering, so the first id is 1 and 0 is not handed out unless the counter
    // wraps.
    return ++_lastEffectId;
}

void SilentAudioBackend::stopEffect(unsigned id) {
    std::lock_guard lock(_mutex);
    // The id is not checked against those handed out; whatever is asked goes into the record.
    record("stopEffect", {std::to_string(id)});
}

void SilentAudioBackend::pauseAllEffects() {
    std::lock_guard lock(_mutex);
    record("pauseAllEffects", {});
}

void SilentAudioBackend::resumeAllEffects() {
    std::lock_guard lock(_mutex);
    record("resumeAllEffects", {});
}

std::vector<AudioCall> SilentAudioBackend::calls() const {
    std::lock_guard lock(_mutex);
    // The copy is made under the lock, so the caller can walk it while other threads go on
    // recording.
    return {_calls.begin(), _calls.end()};
}

void SilentAudioBackend::clearCalls() {
    std::lock_guard lock(_mutex);
    // Only the record is emptied: the music state and the effect id counter carry on.
    _calls.clear();
}

}  // namespace fw
