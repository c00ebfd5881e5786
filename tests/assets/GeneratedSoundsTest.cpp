// Checks the sounds that the asset build generates: every effect the loading scene preloads and
// the background music exist in res/sound/, decode as mp3 and last a sensible time, not silent.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string kSoundDir = std::string(TIDEWICK_BINARY_DIR) + "/res/sound/";

// The preload list in its own order: effects and the call-outs of each letter between them.
std::vector<std::string> preloadList() {
    std::vector<std::string> names = {"321go", "b1", "click", "collect_now", "close_menu"};
    auto callouts = [&names](const char* letter, int first, int last) {
        for (int n = first; n <= last; ++n)
            names.push_back(letter + std::to_string(n));
    };
    callouts("b", 10, 15);
    callouts("b", 2, 9);
    for (const char* name : {"bad_bingo", "bad_daub", "bingo", "bingo2", "bingo3", "bingo4",
                             "bonus_get", "card_flip", "cooldown", "daub_chest", "daub_coin",
                             "daub_events", "daub_wrong", "daub_xp", "daub", "draw_change"}) {
        names.push_back(name);
    }
    callouts("g", 46, 60);
    names.push_back("gem_move");
    callouts("i", 16, 30);
    for (const char* name : {"last10_1", "last10_2", "last15", "level_up"})
        names.push_back(name);
    callouts("n", 31, 45);
    names.push_back("next_ball");
    callouts("o", 61, 75);
    for (const char* name : {"open_chest", "powerup_charge", "powerup_use", "ready_go"}) {
        names.push_back(name);
    }
    for (auto& name : names)
        name += ".mp3";
    return names;
}

struct Decoded {
    double seconds = 0;
    double peak = 0;
};

class GeneratedSoundsTest : public ::testing::Test {
protected:
    static constexpr int kRate = 44100;

    void SetUp() override {
        // No sound card is needed to decode: the dummy device stands in for one.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    // Decodes the whole file through the mixer, as the game's sound player does.
    static bool decode(const std::string& path, Decoded& out) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) return false;
        const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
        const size_t count = chunk->alen / sizeof(int16_t);
        int peak = 0;
        for (size_t i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        out.seconds = double(count) / kRate;
        out.peak = peak / 32768.0;
        Mix_FreeChunk(chunk);
        return true;
    }
};

TEST_F(GeneratedSoundsTest, PreloadListIsTheHundredAndFiveNamesWithAllCallouts) {
    const auto names = preloadList();
    EXPECT_EQ(names.size(), 105u);
    for (int n = 1; n <= 75; ++n) {
        const std::string callout =
            std::string(1, "bingo"[(n - 1) / 15]) + std::to_string(n) + ".mp3";
        EXPECT_EQ(std::count(names.begin(), names.end(), callout), 1) << callout;
    }
}

TEST_F(GeneratedSoundsTest, EveryPreloadedEffectDecodesWithASensibleLengthAndLevel) {
    for (const auto& name : preloadList()) {
        Decoded sound;
        ASSERT_TRUE(decode(kSoundDir + name, sound)) << name << ": " << Mix_GetError();
        EXPECT_GT(sound.seconds, 0.04) << name;
        EXPECT_LT(sound.seconds, 5.0) << name;
        EXPECT_GT(sound.peak, 0.1) << name << " is nearly silent";
    }
}

// A call-out must end before the next ball, which comes every 1.5 s at the fastest pace.
TEST_F(GeneratedSoundsTest, EveryCalloutLastsAtMostOnePointThreeSeconds) {
    for (int n = 1; n <= 75; ++n) {
        const std::string name = std::string(1, "bingo"[(n - 1) / 15]) + std::to_string(n) + ".mp3";
        Decoded callout;
        ASSERT_TRUE(decode(kSoundDir + name, callout)) << name << ": " << Mix_GetError();
        EXPECT_LE(callout.seconds, 1.3) << name;
    }
}

TEST_F(GeneratedSoundsTest, BackgroundMusicIsALoopOfSeveralSeconds) {
    Decoded music;
    ASSERT_TRUE(decode(kSoundDir + "background.mp3", music)) << Mix_GetError();
    EXPECT_GT(music.seconds, 10.0);
    EXPECT_LT(music.seconds, 120.0);
    EXPECT_GT(music.peak, 0.25);
}

}  // namespace
