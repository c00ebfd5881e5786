// The backend that plays nothing: it records the commands it gets (operation name and its
// arguments as text; the latest kKeptCalls, so that a long headless run does not grow) and keeps
// the state a player would see (music playing or paused, effect ids), so headless runs behave
// like real ones and tests can read what was asked.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "framework/platform/AudioBackend.h"

namespace fw {

struct AudioCall {
    // The engine's method name, such as "playEffect".
    std::string operation;
    // Files as given; flags as "true"/"false"; numbers in shortest form ("1", "0.5"); an effect
    // id as its number.
    std::vector<std::string> arguments;

    bool operator==(const AudioCall&) const = default;
};

class SilentAudioBackend : public AudioBackend {
public:
    static constexpr size_t kKeptCalls = 4096;

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;

    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, const EffectPlayback& playback) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    // The latest commands, oldest first.
    std::vector<AudioCall> calls() const;
    void clearCalls();

private:
    void record(std::string operation, std::vector<std::string> arguments);

    mutable std::mutex _mutex;
    std::deque<AudioCall> _calls;
    bool _musicPlaying = false;
    bool _musicPaused = false;
    unsigned _lastEffectId = 0;
};

}  // namespace fw
