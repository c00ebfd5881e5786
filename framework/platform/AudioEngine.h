// Background music and sound effects. Files are found through the search paths. The SDL2_mixer
// backend plays them; the silent backend records every call (tests and headless runs).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fw {

class AudioBackend;

class AudioEngine {
public:
    // The engine with the backend chosen by useBackend(), the SDL2_mixer one by default.
    static AudioEngine* getInstance();
    static void destroyInstance();
    // "sdl" or "silent"; takes effect for the next getInstance() after destroyInstance().
    static void useBackend(const std::string& name);

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic(bool releaseData);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;

    void preloadEffect(const std::string& file);
    // Plays once; answers the effect's id (0 when it could not play).
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();

    AudioBackend& backend() { return *_backend; }

    ~AudioEngine();

private:
    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);
    std::unique_ptr<AudioBackend> _backend;
};

}  // namespace fw
