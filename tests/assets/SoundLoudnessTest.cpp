// Checks that every generated sound plays at the one loudness target of the asset build, measured
// by the EBU R128 method (ffmpeg's ebur128 filter) over the sound played back to back for at
// least three seconds, so that short effects are measured as loud as they sound.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "desktop/ExternalProgram.h"

namespace {

using tidewick::host::ExternalProgram;

const std::filesystem::path kSoundDir = std::filesystem::path(TIDEWICK_BINARY_DIR) / "res/sound";
constexpr double kSpanSeconds = 3.0;
constexpr double kTolerance = 1.0;

double loudnessTarget() {
    std::ifstream table(std::string(TIDEWICK_SOURCE_DIR) + "/assets/sounds/sounds.json");
    return nlohmann::json::parse(table)["format"]["loudness"].get<double>();
}

std::optional<double> seconds(const std::filesystem::path& sound) {
    const auto out = ExternalProgram::capture(
        "ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", sound});
    if (!out) return std::nullopt;
    return std::stod(*out);
}

// The integrated loudness in LUFS: the last figure the filter prints is the whole run's.
std::optional<double> loudness(const std::filesystem::path& sound, double length) {
    const int loops = std::max(1, int(std::ceil(kSpanSeconds / length))) - 1;
    const auto out = ExternalProgram::capture(
        "ffmpeg",
        {"-hide_banner", "-nostats", "-loglevel", "error", "-stream_loop", std::to_string(loops),
         "-i", sound, "-af", "ebur128=metadata=1,ametadata=mode=print:key=lavfi.r128.I:file=-",
         "-f", "null", "-"});
    const std::string key = "lavfi.r128.I=";
    const auto at = out ? out->rfind(key) : std::string::npos;
    if (at == std::string::npos) return std::nullopt;
    return std::stod(out->substr(at + key.size()));
}

TEST(SoundLoudnessTest, EveryBuiltSoundIsWithinOneDecibelOfTheTarget) {
    ASSERT_FALSE(ExternalProgram::find("ffmpeg").empty()) << "ffmpeg is needed to measure";
    const double target = loudnessTarget();
    int measured = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSoundDir)) {
        if (entry.path().extension() != ".mp3") continue;
        const auto length = seconds(entry.path());
        ASSERT_TRUE(length) << entry.path();
        const auto lufs = loudness(entry.path(), *length);
        ASSERT_TRUE(lufs) << entry.path();
        EXPECT_NEAR(*lufs, target, kTolerance) << entry.path().filename();
        ++measured;
    }
    EXPECT_GE(measured, 105);  // every effect, voice line and call-out, and the music
}

}  // namespace
