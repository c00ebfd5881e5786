// What plays the audio engine's sounds: the SDL2_mixer backend on a real device, or the silent
// backend that only records. Every call may come from any thread (the loading scene preloads
// effects on a worker thread), so backends guard their own state.
#pragma once

#include <string>

namespace fw {

struct EffectPlayback {
    bool loop = false;
    // Playback speed: 2 is an octave up and half as long.
    float pitch = 1.0f;
    // -1 full left, 0 centre, 1 full right.
    float pan = 0.0f;
    // 0 silent to 1 full volume.
    float gain = 1.0f;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic(bool releaseData) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    // Answers the effect's id, never 0 for an effect that plays; 0 when it cannot play.
    virtual unsigned playEffect(const std::string& file, const EffectPlayback& playback) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
};

}  // namespace fw
