// A run in a real window (under a virtual X server), recorded with the clicks and the back key
// sent to it there and ended as a desktop ends it, replays headless to the same final store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/StoreContents.h"
#include "support/TempDirectory.h"

namespace {

bool found(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null").c_str()) == 0;
}

// Clicks on the map once it is up (the chips' plus, then the shop's 300 chips), the back key,
// a click on the first chapter, then the end of the session, as a logout ends it.
constexpr const char* kSession = R"(game="$1"; shift
"$game" "$@" & pid=$!
window=$(xdotool search --sync --name "Tidewick Bingo")
sleep 12
for point in "428 40" "366 425"; do
    xdotool mousemove --window "$window" $point click 1; sleep 1
done
xdotool key --window "$window" Escape; sleep 2
xdotool mousemove --window "$window" 1143 650 click 1; sleep 2
kill -TERM $pid; wait $pid
)";

TEST(WindowReplayTest, ARunRecordedInAWindowReplaysHeadlessToTheSameFinalStore) {
    if (!found("xvfb-run") || !found("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
    fwtest::TempDirectory folder;
    std::ofstream(folder.file("session.sh")) << kSession;
    std::filesystem::create_directories(folder.file("replayed"));
    const std::string game = std::string(TIDEWICK_BINARY_DIR) + "/host/tidewick";
    // The window's system libraries keep a little memory to the end; the game is checked by
    // every other test.
    const std::string window =
        "SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1600x900x24' "
        "bash " +
        folder.file("session.sh") + " " + game + " --data-dir " + folder.file("recorded") +
        " --set guideIndex=8 --record " + folder.file("run.jsonl") + " 2> " + folder.file("log");
    ASSERT_EQ(std::system(window.c_str()), 0);
    std::ifstream recording(folder.file("run.jsonl"));
    const std::string text{std::istreambuf_iterator<char>(recording), {}};
    EXPECT_NE(text.find("\"touch\":\"began\""), std::string::npos) << "no click was recorded";
    EXPECT_NE(text.find("\"end\":true"), std::string::npos) << "the window did not end cleanly";

    const std::string replay = game + " --headless --replay " + folder.file("run.jsonl") +
                               " --data-dir " + folder.file("replayed/data") + " --out " +
                               folder.file("replayed") + " 2>> " + folder.file("log");
    ASSERT_EQ(std::system(replay.c_str()), 0);
    const auto recorded = fwtest::storeContents(folder.file("recorded/settings.db"));
    // What the clicks met depends on how fast the window came up; the replay meets the same.
    EXPECT_FALSE(recorded.empty());
    EXPECT_EQ(fwtest::storeContents(folder.file("replayed/data/settings.db")), recorded);
}

}  // namespace
