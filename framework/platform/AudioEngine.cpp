// Background music and sound effects through the chosen backend.
#include "framework/platform/AudioEngine.h"

#include <mutex>

#include "framework/base/Log.h"
#include "framework/platform/AudioBackend.h"
#include "framework/platform/SdlMixerAudioBackend.h"
#include "framework/platform/SilentAudioBackend.h"

namespace fw {
namespace {

// Keeps one shared engine behind a mutex and forwards the music and effect calls to the backend
// which that engine owns. The backend is picked when getInstance() finds no engine: the name
// stored by useBackend() goes through makeBackend(), so a later change of name waits for
// destroyInstance() and the next getInstance(). The mutex covers the engine pointer and the name,
// not the playing calls.
constexpr const char* kLogTag = "AudioEngine";

// getInstance() may first be called from the loading scene's worker thread.
std::mutex g_mutex;
std::unique_ptr<AudioEngine> g_engine;
std::string g_backendName = "sdl";

// The result is never null, so the engine uses _backend without checking it. When open() yields
// nothing, its reason is logged and the silent backend steps in.
std::unique_ptr<AudioBackend> makeBackend(const std::string& name) {
    if (name == "silent") return std::make_unique<SilentAudioBackend>();
    std::string reason;
    if (auto backend = SdlMixerAudioBackend::open(&reason)) return backend;
    Log::warning(kLogTag, "audio device unavailable (" + reason + "); sounds are silent");
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {}

// Defaulted here, where AudioBackend is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
AudioEngine::~AudioEngine() = default;

AudioEngine* AudioEngine::getInstance() {
    std::lock_guard lock(g_mutex);
    if (!g_engine) g_engine.reset(new AudioEngine(makeBackend(g_backendName)));
    return g_engine.get();
}

// Pointers handed out by getInstance() dangle afterwards.
void AudioEngine::destroyInstance() {
    std::lock_guard lock(g_mutex);
    g_engine.reset();
}

void AudioEngine::useBackend(const std::string& name) {
    // An unknown name leaves the earlier choice in place.
    if (name != "sdl" && name != "silent") {
        Log::warning(kLogTag, "unknown audio backend: " + name);
        return;
    }
    std::lock_guard lock(g_mutex);
    g_backendName = name;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    _backend->preloadBackgroundMusic(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    _backend->playBackgroundMusic(file, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    _backend->stopBackgroundMusic(releaseData);
}

void AudioEngine::pauseBackgroundMusic() {
    _backend->pauseBackgroundMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    _backend->resumeBackgroundMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return _backend->isBackgroundMusicPlaying();
}

void AudioEngine::preloadEffect(const std::string& file) {
    _backend->preloadEffect(file);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                 float gain) {
    return _backend->playEffect(file, EffectPlayback{loop, pitch, pan, gain});
}

void AudioEngine::stopEffect(unsigned id) {
    _backend->stopEffect(id);
}

void AudioEngine::pauseAllEffects() {
    _backend->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    _backend->resumeAllEffects();
}

}  // namespace fw
