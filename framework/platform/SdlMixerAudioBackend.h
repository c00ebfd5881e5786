// The backend that plays through SDL2_mixer: one music stream and 32 effect channels. Files are
// found through the search paths and kept decoded once loaded. Pitch is played by resampling
// the decoded effect (speed and pitch change together, as on a turntable), kept per pitch.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/platform/AudioBackend.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace fw {

class SdlMixerAudioBackend : public AudioBackend {
public:
    // Opens the audio device; nullptr, with the reason in `reason`, when it cannot.
    static std::unique_ptr<SdlMixerAudioBackend> open(std::string* reason);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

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

private:
    SdlMixerAudioBackend() = default;

    std::string resolve(const std::string& file);
    _Mix_Music* music(const std::string& file);
    Mix_Chunk* chunk(const std::string& file);
    Mix_Chunk* pitchedChunk(const std::string& file, float pitch);
    void applyPlayback(int channel, const EffectPlayback& playback);

    mutable std::mutex _mutex;
    std::map<std::string, _Mix_Music*> _music;
    std::string _currentMusic;
    std::map<std::string, Mix_Chunk*> _chunks;
    // Resampled copies by file and pitch in hundredths.
    std::map<std::pair<std::string, int>, Mix_Chunk*> _pitched;
    // The id of the effect each channel plays last.
    std::vector<unsigned> _channelIds;
    unsigned _lastEffectId = 0;
    std::set<std::string> _reportedMissing;
};

}  // namespace fw
