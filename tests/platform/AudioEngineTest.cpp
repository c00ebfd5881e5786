// The audio engine: the silent backend records every command and keeps a player's state; the
// SDL2_mixer backend plays real files (its output is captured with SDL's disk driver and
// measured), and an audio device that cannot open falls back to silence with one warning.
#include "framework/platform/AudioEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "framework/platform/SdlMixerAudioBackend.h"
#include "framework/platform/SilentAudioBackend.h"
#include "support/FrameworkTest.h"
#include "support/LogCapture.h"
#include "support/RecordedAudio.h"

namespace {

using fw::AudioCall;
using fw::AudioEngine;

// The one rate serves the WAV header, the sine and the conversion between captured bytes and
// seconds, so the durations and frequencies measured below hold only while the device mixes at
// this rate too.
constexpr int kRate = 44100;

// A mono 16-bit WAV file holding a sine tone.
void writeTone(const std::string& path, double frequency, double seconds, int16_t amplitude) {
    // The fraction is cut off: 0.5 s at 44100 Hz gives 22050 frames, which at two bytes each make
    // 44100 bytes of sample data.
    const auto frames = static_cast<uint32_t>(seconds * kRate);
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the bytes in host order, which matches the little-endian fields of a WAV
    // file on a little-endian host.
    auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts all that follows this field: 4 bytes of "WAVE", 24 of the format chunk,
    // 8 of the data chunk's header, then the samples. For 22050 frames that is 36 + 44100 = 44136.
    put32(36 + frames * 2);
    out << "WAVEfmt ";
    // The format chunk holds 16 bytes: format 1 (plain PCM), one channel, the sample rate, the
    // bytes per second, the bytes per frame and the bits per sample. For mono 16-bit sound a frame
    // is 2 bytes, so the byte rate is 44100 * 2 = 88200.
    put32(16);
    put16(1);
    put16(1);
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    out << "data";
    put32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i) {
        // The value goes through int16_t first because converting a negative double straight to an
        // unsigned type is undefined; the second cast only keeps the bit pattern for put16.
        put16(static_cast<uint16_t>(
            static_cast<int16_t>(amplitude * std::sin(2 * M_PI * frequency * i / kRate))));
    }
}

using AudioEngineTest = fwtest::FrameworkTest;

TEST_F(AudioEngineTest, TheSilentBackendRecordsEveryCommandInOrder) {
    AudioEngine* audio = AudioEngine::getInstance();
    audio->preloadBackgroundMusic("bgm.mp3");
    audio->playBackgroundMusic("bgm.mp3", true);
    audio->preloadEffect("click.mp3");
    const unsigned first = audio->playEffect("click.mp3");
    const unsigned second = audio->playEffect("ball_7.mp3", false, 1.5f, -0.25f, 0.5f);
    audio->stopEffect(second);
    audio->pauseAllEffects();
    audio->resumeAllEffects();
    audio->stopBackgroundMusic(true);

    // An id of 0 stands for an effect that did not start, as the missing file further down shows,
    // so a real id has to differ from it.
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    // Arguments are recorded as text, with the defaults filled in: the bare
    // playEffect("click.mp3") is logged with no loop, pitch 1, pan 0 and gain 1. A changed default
    // or number format breaks this list.
    const std::vector<AudioCall> expected = {
        {"preloadBackgroundMusic", {"bgm.mp3"}},
        {"playBackgroundMusic", {"bgm.mp3", "true"}},
        {"preloadEffect", {"click.mp3"}},
        {"playEffect", {"click.mp3", "false", "1", "0", "1"}},
        {"playEffect", {"ball_7.mp3", "false", "1.5", "-0.25", "0.5"}},
        {"stopEffect", {std::to_string(second)}},
        {"pauseAllEffects", {}},
        {"resumeAllEffects", {}},
        {"stopBackgroundMusic", {"true"}},
    };
    EXPECT_EQ(fwtest::recordedAudioCalls(), expected);
    fwtest::clearRecordedAudioCalls();
    EXPECT_TRUE(fwtest::recordedAudioCalls().empty());
}

// A long headless run plays effects without end: the record keeps only the latest commands.
TEST_F(AudioEngineTest, TheSilentBackendKeepsOnlyItsLatestCommands) {
    AudioEngine* audio = AudioEngine::getInstance();
    const size_t kept = fw::SilentAudioBackend::kKeptCalls;
    // Ten more calls than the record holds: ball_0 to ball_9 must drop out, which leaves ball_10
    // as the oldest and ball_(kept + 9) as the newest.
    for (size_t i = 0; i < kept + 10; ++i)
        audio->playEffect("ball_" + std::to_string(i) + ".mp3", false, 1, 0, 1);
    const std::vector<AudioCall> calls = fwtest::recordedAudioCalls();
    // Stops the test on a wrong size, since front() and back() below need a record that is not
    // empty.
    ASSERT_EQ(calls.size(), kept);
    EXPECT_EQ(calls.front().arguments.front(), "ball_10.mp3");
    EXPECT_EQ(calls.back().arguments.front(), "ball_" + std::to_string(kept + 9) + ".mp3");
}

TEST_F(AudioEngineTest, TheSilentBackendKeepsTheMusicStateAPlayerWouldSee) {
    AudioEngine* audio = AudioEngine::getInstance();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Pause and resume without music must leave the state alone; a resume that merely set a
    // playing flag would show up in the next check.
    audio->pauseBackgroundMusic();  // nothing to pause
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("bgm.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(false);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, EffectsPreloadedOnAnotherThreadAreRecorded) {
    // The loader's 75 preloads run against 75 plays on the main thread. How they interleave
    // differs from run to run, so only the total of 150 is checked, not the order.
    std::thread loader([] {
        for (int i = 1; i <= 75; ++i)
            AudioEngine::getInstance()->preloadEffect(std::to_string(i));
    });
    for (int i = 0; i < 75; ++i)
        AudioEngine::getInstance()->playEffect("click.mp3");
    // The join comes before the count, or commands still on their way from the loader would be
    // missed.
    loader.join();
    EXPECT_EQ(fwtest::recordedAudioCalls().size(), 150u);
}

TEST_F(AudioEngineTest, AnUnknownBackendNameIsReportedAndIgnored) {
    fwtest::LogCapture log;
    AudioEngine::useBackend("loudspeaker");
    EXPECT_EQ(log.warnings().size(), 1u);
    // The engine is rebuilt so that the cast looks at a backend created after the bad name was
    // given; finding the silent one shows that the name changed nothing.
    AudioEngine::destroyInstance();
    EXPECT_NE(dynamic_cast<fw::SilentAudioBackend*>(&AudioEngine::getInstance()->backend()),
              nullptr);
}

TEST_F(AudioEngineTest, ADeviceThatCannotOpenFallsBackToSilenceWithOneWarning) {
    // Set before the engine is created, because SDL looks up its driver name when audio starts.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    fwtest::LogCapture log;
    AudioEngine::useBackend("sdl");
    AudioEngine::destroyInstance();
    AudioEngine* audio = AudioEngine::getInstance();
    EXPECT_NE(dynamic_cast<fw::SilentAudioBackend*>(&audio->backend()), nullptr);
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].message.find("audio device"), std::string::npos);
    // The fallback still hands out nonzero ids, so calling code sees no difference from a device
    // that works.
    EXPECT_NE(audio->playEffect("click.mp3"), 0u);
}

// Runs the SDL2_mixer backend on SDL's dummy driver, or on its disk driver, which writes the
// mixed output (16-bit stereo at 44.1 kHz) to a file in real time so that it can be measured.
class SdlAudioTest : public fwtest::FrameworkTest {
protected:
    // The dummy driver is the default for these tests; captureOutput() replaces it where the sound
    // is measured. The tone suits the measurements: 441 Hz at 44100 Hz is exactly 100 samples a
    // cycle, and its peak of 16000 halves to 8000 at gain 0.5.
    void SetUp() override {
        FrameworkTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioEngine::useBackend("sdl");
        writeTone(dataDirectory().file("tone.wav"), 441, 0.5, 16000);
    }
    std::string output() const { return dataDirectory().file("mixed.raw"); }
    // Call this before openEngine(): SDL reads both variables while it opens the device, so a
    // later change would not redirect the output.
    void captureOutput() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
    }

    AudioEngine* openEngine() {
        AudioEngine* audio = AudioEngine::getInstance();
        // The cast also proves that the device opened, since a failed open would have left the
        // silent backend here and nothing to measure.
        EXPECT_NE(dynamic_cast<fw::SdlMixerAudioBackend*>(&audio->backend()), nullptr);
        return audio;
    }

    // Waits until `seconds` of output were written, then closes the device.
    std::vector<int16_t> captured(double seconds) {
        // A stereo 16-bit frame takes 4 bytes, so 0.8 s is 35280 frames or 141120 bytes.
        const auto bytes = static_cast<uintmax_t>(seconds * kRate) * 4;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::error_code error;
        // The output file has to exist by now: for a missing one file_size returns the largest
        // uintmax_t, which ends the wait at once. The deadline ends it when the file stops
        // growing.
        while (std::filesystem::file_size(output(), error) < bytes &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Destroyed before the read, so that the file no longer grows while it is being copied.
        AudioEngine::destroyInstance();
        std::ifstream in(output(), std::ios::binary);
        std::vector<char> raw((std::istreambuf_iterator<char>(in)), {});
        // The division drops an odd last byte, and copying with memcpy avoids reading a char
        // buffer through an int16_t pointer.
        std::vector<int16_t> samples(raw.size() / 2);
        std::memcpy(samples.data(), raw.data(), samples.size() * 2);
        return samples;
    }
};

struct ChannelMeasure {
    int peak = 0;
    int audibleFrames = 0;
    int crossings = 0;
};

// Peak, frames louder than a whisper, and upward zero crossings of one stereo channel.
ChannelMeasure measure(const std::vector<int16_t>& stereo, int channel) {
    ChannelMeasure result;
    int16_t previous = 0;
    // Left and right samples alternate, so channel 0 reads the even positions and channel 1 the
    // odd ones.
    for (size_t i = static_cast<size_t>(channel); i < stereo.size(); i += 2) {
        const int16_t sample = stereo[i];
        result.peak = std::max(result.peak, std::abs(static_cast<int>(sample)));
        // A sine spends part of each cycle near zero, so the count falls a little short of the
        // real length: at a peak of 8000 about 4 percent of the frames stay under 500.
        if (std::abs(static_cast<int>(sample)) > 500) ++result.audibleFrames;
        // Needs a negative sample before it, so the first rise out of silence does not count, and
        // a run of zeros after a negative sample counts once.
        if (previous < 0 && sample >= 0) ++result.crossings;
        previous = sample;
    }
    return result;
}

TEST_F(SdlAudioTest, PlaysAnEffectWithPitchPanAndGain) {
    captureOutput();
    AudioEngine* audio = openEngine();
    audio->preloadEffect("tone.wav");
    const unsigned id = audio->playEffect("tone.wav", false, 2.0f, -1.0f, 0.5f);
    EXPECT_NE(id, 0u);
    const std::vector<int16_t> samples = captured(0.8);

    const ChannelMeasure left = measure(samples, 0);
    const ChannelMeasure right = measure(samples, 1);
    // Twice the speed: an octave up (882 Hz) for half as long (0.25 s).
    const double seconds = left.audibleFrames / double(kRate);
    // The tolerance takes in the quiet frames around each zero crossing: 0.25 s of tone measures
    // as about 0.24 s.
    EXPECT_NEAR(seconds, 0.25, 0.03);
    // A quarter second at 882 Hz has about 220 upward crossings; the margin of 60 Hz allows for 15
    // more or fewer.
    EXPECT_NEAR(left.crossings / 0.25, 882, 60);
    // Half the gain, and panned fully to the left.
    EXPECT_NEAR(left.peak, 8000, 1000);
    EXPECT_EQ(right.peak, 0);
}

TEST_F(SdlAudioTest, StopsAnEffectByIdAndPlaysMusicWithPauseAndResume) {
    fwtest::LogCapture log;
    AudioEngine* audio = openEngine();
    const unsigned looping = audio->playEffect("tone.wav", true);
    ASSERT_NE(looping, 0u);
    audio->stopEffect(looping);
    // A file that cannot be loaded gives id 0. It is asked for twice so that the warning count at
    // the end can show that the second failure stays quiet.
    EXPECT_EQ(audio->playEffect("missing.wav"), 0u);
    EXPECT_EQ(audio->playEffect("missing.wav"), 0u);

    audio->playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("tone.wav", false);  // loads again after the release
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    ASSERT_EQ(log.warnings().size(), 1u);  // the missing file, once
    EXPECT_NE(log.warnings()[0].message.find("missing.wav"), std::string::npos);
}

}  // namespace
