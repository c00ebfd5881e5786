// Plays music and effects through SDL2_mixer.
#include "framework/platform/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "framework/base/Log.h"
#include "framework/resources/FileUtils.h"

namespace fw {
namespace {

// Turns file names into loaded sounds, caches them by name and plays them on the music stream or
// on a free effect channel. An effect passes from playEffect through pitchedChunk and chunk to a
// channel, then gets its gain and pan, and its new id is stored under that channel for stopEffect
// to find. Public methods that use the caches or ids take _mutex; the private helpers expect it to
// be held and must not lock it again, since std::mutex is not recursive.
constexpr const char* kLogTag = "AudioEngine";
constexpr int kChannels = 32;
constexpr int kFrequency = 44100;
constexpr float kMinPitch = 0.25f;
constexpr float kMaxPitch = 4.0f;

// The chunk played `pitch` times faster: 16-bit frames of `channels` samples, linearly
// interpolated. The copy is allocated the way SDL_mixer frees an allocated chunk.
Mix_Chunk* resample(const Mix_Chunk& source, float pitch, int channels) {
    const auto* in = reinterpret_cast<const Sint16*>(source.abuf);
    const size_t inFrames = source.alen / (sizeof(Sint16) * static_cast<size_t>(channels));
    // Pitch 2 turns 4 frames into 2, and pitch 0.5 turns them into 8.
    const auto outFrames = static_cast<size_t>(static_cast<double>(inFrames) / pitch);
    // Interpolation needs two neighbouring frames, and inFrames - 2 below would wrap around for
    // fewer.
    if (inFrames < 2 || outFrames == 0) return nullptr;
    const size_t bytes = outFrames * static_cast<size_t>(channels) * sizeof(Sint16);
    auto* out = static_cast<Sint16*>(SDL_malloc(bytes));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (out == nullptr || chunk == nullptr) {
        // Either allocation may have succeeded alone; SDL_free accepts null for the other.
        SDL_free(out);
        SDL_free(chunk);
        return nullptr;
    }
    for (size_t frame = 0; frame < outFrames; ++frame) {
        const double position = static_cast<double>(frame) * pitch;
        // Capping at inFrames - 2 keeps before + 1 inside the source. With 4 frames at pitch 0.5,
        // output frame 7 sits at position 3.5: before becomes 2 and the weight is capped from 1.5
        // to 1, which yields source frame 3.
        const size_t before = std::min(static_cast<size_t>(position), inFrames - 2);
        const double weight = std::min(position - static_cast<double>(before), 1.0);
        for (int c = 0; c < channels; ++c) {
            const double a = in[before * channels + c];
            const double b = in[(before + 1) * channels + c];
            out[frame * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * weight));
        }
    }
    *chunk =
        Mix_Chunk{1, reinterpret_cast<Uint8*>(out), static_cast<Uint32>(bytes), MIX_MAX_VOLUME};
    return chunk;
}

// Maps 0 to 255 and 1 to 0. A pan of 0.25 gives the left side 191 and leaves the right at 255.
Uint8 panVolume(float towardOtherSide) {
    return static_cast<Uint8>(std::lround(255.0f * std::clamp(1.0f - towardOtherSide, 0.0f, 1.0f)));
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open(std::string* reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *reason = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // The device may open with another rate or channel count, but not another sample format. The
    // 16-bit reads in resample depend on that.
    const int changes = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE;
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, 1024, nullptr, changes) != 0) {
        *reason = Mix_GetError();
        // The message is already copied into reason, so this cleanup cannot replace it.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    // Sized by the count SDL_mixer actually allocated, with 0 marking a channel that has no id
    // yet.
    backend->_channelIds.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    std::lock_guard lock(_mutex);
    // Playback stops before the sounds are freed, and the sounds are freed before the device
    // closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, music] : _music)
        Mix_FreeMusic(music);
    for (auto& [file, chunk] : _chunks)
        Mix_FreeChunk(chunk);
    for (auto& [key, chunk] : _pitched)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The full path through the search paths; a missing file is reported once.
std::string SdlMixerAudioBackend::resolve(const std::string& file) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty() && _reportedMissing.insert(file).second) {
        Log::warning(kLogTag, "sound not found: " + file);
    }
    return path;
}

// The map keeps ownership of the returned music. A failed load is not cached, so the next request
// tries again.
_Mix_Music* SdlMixerAudioBackend::music(const std::string& file) {
    if (auto found = _music.find(file); found != _music.end()) return found->second;
    const std::string path = resolve(file);
    if (path.empty()) return nullptr;
    Mix_Music* loaded = Mix_LoadMUS(path.c_str());
    if (loaded == nullptr) {
        Log::warning(kLogTag, "cannot load music " + file + ": " + Mix_GetError());
        return nullptr;
    }
    return _music[file] = loaded;
}

// Mix_LoadWAV decodes the whole file and converts it to the device's format, which is why resample
// can work on its buffer directly.
Mix_Chunk* SdlMixerAudioBackend::chunk(const std::string& file) {
    if (auto found = _chunks.find(file); found != _chunks.end()) return found->second;
    const std::string path = resolve(file);
    if (path.empty()) return nullptr;
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (loaded == nullptr) {
        Log::warning(kLogTag, "cannot load effect " + file + ": " + Mix_GetError());
        return nullptr;
    }
    return _chunks[file] = loaded;
}

Mix_Chunk* SdlMixerAudioBackend::pitchedChunk(const std::string& file, float pitch) {
    Mix_Chunk* original = chunk(file);
    const float clamped = std::clamp(pitch, kMinPitch, kMaxPitch);
    // Rounding to hundredths lets nearly equal pitches share one copy: 1.004 becomes 100 and plays
    // the original, while 0.1 is clamped to 0.25 and becomes 25.
    const int hundredths = static_cast<int>(std::lround(clamped * 100.0f));
    if (original == nullptr || hundredths == 100) return original;
    const auto key = std::make_pair(file, hundredths);
    if (auto found = _pitched.find(key); found != _pitched.end()) return found->second;
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // Samples are interleaved by the device's channel count, which may differ from the 2 requested
    // in open.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_Chunk* pitched = resample(*original, hundredths / 100.0f, channels);
    // An effect that cannot be resampled still plays, at its normal pitch.
    if (pitched == nullptr) return original;
    return _pitched[key] = pitched;
}

void SdlMixerAudioBackend::applyPlayback(int channel, const EffectPlayback& playback) {
    Mix_Volume(channel, static_cast<int>(
                            std::lround(std::clamp(playback.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    const float pan = std::clamp(playback.pan, -1.0f, 1.0f);
    // Full volume on the side panned to; the other side fades out as the pan moves away.
    Mix_SetPanning(channel, panVolume(std::max(pan, 0.0f)), panVolume(std::max(-pan, 0.0f)));
}

void SdlMixerAudioBackend::preloadBackgroundMusic(const std::string& file) {
    std::lock_guard lock(_mutex);
    music(file);
}

void SdlMixerAudioBackend::playBackgroundMusic(const std::string& file, bool loop) {
    std::lock_guard lock(_mutex);
    Mix_Music* loaded = music(file);
    if (loaded == nullptr) return;
    _currentMusic = file;
    // Mix_PlayMusic counts plays, so 1 means once; Mix_PlayChannel in playEffect counts repeats,
    // so there once is 0.
    Mix_PlayMusic(loaded, loop ? -1 : 1);
}

void SdlMixerAudioBackend::stopBackgroundMusic(bool releaseData) {
    std::lock_guard lock(_mutex);
    Mix_HaltMusic();
    if (!releaseData) return;
    // _currentMusic survives a stop without release, so a later call with releaseData can still
    // free that music.
    if (auto found = _music.find(_currentMusic); found != _music.end()) {
        Mix_FreeMusic(found->second);
        _music.erase(found);
    }
    _currentMusic.clear();
}

void SdlMixerAudioBackend::pauseBackgroundMusic() {
    Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeBackgroundMusic() {
    Mix_ResumeMusic();
}

bool SdlMixerAudioBackend::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic also reports paused music as playing, hence the second test.
    return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlMixerAudioBackend::preloadEffect(const std::string& file) {
    std::lock_guard lock(_mutex);
    chunk(file);
}

unsigned SdlMixerAudioBackend::playEffect(const std::string& file, const EffectPlayback& playback) {
    std::lock_guard lock(_mutex);
    Mix_Chunk* sound = pitchedChunk(file, playback.pitch);
    if (sound == nullptr) return 0;
    const int channel = Mix_PlayChannel(-1, sound, playback.loop ? -1 : 0);
    // A negative channel means none was free or playback failed; the caller gets 0, which is never
    // a valid id.
    if (channel < 0 || static_cast<size_t>(channel) >= _channelIds.size()) return 0;
    // The channel is known only once playback has started. Its volume outlasts the sound, so it
    // must be set again for each effect.
    applyPlayback(channel, playback);
    // Ids wrap from UINT32_MAX to 1, skipping 0.
    _lastEffectId = _lastEffectId == UINT32_MAX ? 1 : _lastEffectId + 1;
    _channelIds[static_cast<size_t>(channel)] = _lastEffectId;
    return _lastEffectId;
}

void SdlMixerAudioBackend::stopEffect(unsigned id) {
    std::lock_guard lock(_mutex);
    auto found = std::find(_channelIds.begin(), _channelIds.end(), id);
    // Id 0 needs its own test because the search would match an unused channel. The id of an
    // effect that has ended is either still on its idle channel, where halting does nothing, or
    // already overwritten and not found.
    if (id == 0 || found == _channelIds.end()) return;
    Mix_HaltChannel(static_cast<int>(found - _channelIds.begin()));
    *found = 0;
}

void SdlMixerAudioBackend::pauseAllEffects() {
    // -1 addresses every effect channel; the music stream is separate and plays on.
    Mix_Pause(-1);
}

void SdlMixerAudioBackend::resumeAllEffects() {
    Mix_Resume(-1);
}

}  // namespace fw
