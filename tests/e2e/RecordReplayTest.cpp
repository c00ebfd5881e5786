// A recorded run plays back to the same run: a scripted session of seeded random taps, a round,
// a session round and trips to the background, recorded from a store that was not fresh,
// replays headless to the same journal, the same dumps and the same final store. A recording
// that is torn, a replay asked to overwrite a store, and options that do not go together are
// refused with the reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/StoreContents.h"
#include "support/TempDirectory.h"

namespace {

// Each run keeps its files under its own name in one temporary folder: its log beside a directory
// for its output. Scripted runs share the store in "data", while a replay gets a data folder
// inside its own directory and so never meets the store it is compared with.
class RecordReplayTest : public ::testing::Test {
protected:
    // Runs the game with `arguments`, its log in `log`; answers the exit code.
    int game(const std::string& arguments, const std::string& log) {
        // The redirection truncates the log, so a name used again holds only the latest run's
        // messages.
        const std::string command = std::string(TIDEWICK_BINARY_DIR) + "/host/tidewick " +
                                    arguments + " 2> " + folder.file(log);
        const int status = std::system(command.c_str());
        // std::system answers a wait status, not an exit code. Anything but a normal exit becomes
        // -1, a value that no test here expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int script(const std::string& text, const std::string& run, const std::string& extra) {
        std::ofstream(folder.file(run + ".script")) << text;
        std::filesystem::create_directories(folder.file(run));
        // Because the data folder is shared, a second scripted run in a test starts from the store
        // the first one left.
        return game("--headless --script " + folder.file(run + ".script") + " --data-dir " +
                        folder.file("data") + " --out " + folder.file(run) + " " + extra,
                    run + ".log");
    }
    int replay(const std::string& recording, const std::string& run) {
        std::filesystem::create_directories(folder.file(run));
        // No seed and no --set are passed: whatever the replay needs of them has to come out of
        // the recording.
        return game("--headless --replay " + folder.file(recording) + " --data-dir " +
                        folder.file(run + "/data") + " --out " + folder.file(run),
                    run + ".log");
    }
    // A file that does not exist reads as "", so two missing files would compare equal.
    std::string text(const std::string& name) {
        std::ifstream in(folder.file(name));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fwtest::TempDirectory folder;
};

// Taps anywhere on the map and its popups, a round played by taps, a round of the session
// player (its own trips to the background among them), the back key, host results (a watched
// video's reward) and dumps between.
std::string randomSession(unsigned seed) {
    // The generator is seeded by the argument alone, so the same build always writes the same
    // script.
    std::mt19937 dice(seed);
    std::uniform_real_distribution<double> x(0, 1334), y(0, 750);
    std::string script = "wait 9\n";
    for (int tap = 0; tap < 40; ++tap) {
        script += "tap " + std::to_string(x(dice)) + " " + std::to_string(y(dice)) + "\nwait 0.3\n";
        // Taps 9, 19, 29 and 39 end a group of ten and give the dumps taps9 to taps39 that the
        // test compares by name. At tap 19 the dump comes first and the round after it.
        if (tap % 10 == 9) script += "dump taps" + std::to_string(tap) + "\nhost 100 201 1\n";
        if (tap == 19) script += "key back\nwait 1\nstart-round 2 1 3\nwait 1\nautoplay 12\n";
    }
    return script +
           "background\nwait 2\nforeground\nwait 1\nplay-session 1\nkey back\nwait 1\ndump end\n";
}

TEST_F(RecordReplayTest, ASessionOfRandomTapsReplaysToTheSameJournalDumpsAndStore) {
    // This first run only leaves a used store behind, so that the recording has something to copy.
    ASSERT_EQ(script("wait 1\n", "before", "--set guideIndex=8 --set gems=900"), 0)
        << text("before.log");
    ASSERT_EQ(script(randomSession(18), "recorded",
                     "--seed 7 --set chips=2500 --record " + folder.file("run.jsonl")),
              0)
        << text("recorded.log");
    const std::string recording = text("run.jsonl");
    EXPECT_NE(recording.find("\"store\":\"U1FMaXRl"), std::string::npos) << "no store copied";
    // The recording must hold touches, a trip to the background, a host result and a script
    // command, or equal replays would prove nothing about those inputs.
    EXPECT_NE(recording.find("\"touch\":\"began\""), std::string::npos);
    EXPECT_NE(recording.find("\"app\":\"background\""), std::string::npos);
    EXPECT_NE(recording.find("\"host\":[100,201,true]"), std::string::npos);
    EXPECT_NE(recording.find("\"script\":\"start-round 2 1 3\""), std::string::npos);
    using std::filesystem::perms;
    // The mask keeps the bits of group and others: mode 0600 leaves none, while 0644 would leave
    // two read bits and fail.
    EXPECT_EQ(std::filesystem::status(folder.file("run.jsonl")).permissions() &
                  (perms::group_all | perms::others_all),
              perms::none)
        << "a copy of the player's store is for the player alone";

    ASSERT_EQ(replay("run.jsonl", "replayed"), 0) << text("replayed.log");
    EXPECT_EQ(text("replayed/journal.jsonl"), text("recorded/journal.jsonl"));
    // Guards the comparison above, which two empty journals would pass as well.
    EXPECT_GT(text("recorded/journal.jsonl").size(), 1000u) << "the session spent nothing";
    for (const char* dump : {"taps9", "taps19", "taps29", "taps39", "end"}) {
        const std::string name = std::string(dump) + ".json";
        EXPECT_EQ(text("replayed/" + name), text("recorded/" + name)) << name;
    }
    const auto recorded = fwtest::storeContents(folder.file("data/settings.db"));
    EXPECT_EQ(recorded.at("chips"), "2500") << "--set is applied over the copied store";
    // Contents are compared here, after both games have ended, so this is the final state of each
    // store.
    EXPECT_EQ(fwtest::storeContents(folder.file("replayed/data/settings.db")), recorded);
}

TEST_F(RecordReplayTest, ADamagedStoreIsRecordedAsNoneAndTheRunReplaysAsTheGameGoesOnFresh) {
    std::filesystem::create_directories(folder.file("data"));
    // Fills the store's place with 4096 letters, which are no database. The run must still exit
    // with 0 and say in its log that it records without a store.
    std::ofstream(folder.file("data/settings.db")) << std::string(4096, 'x');
    ASSERT_EQ(script("wait 9\ntap 600 300\nwait 1\ndump end\n", "recorded",
                     "--set guideIndex=8 --record " + folder.file("run.jsonl")),
              0)
        << text("recorded.log");
    EXPECT_NE(text("recorded.log").find("the recording starts from no store"), std::string::npos)
        << text("recorded.log");
    EXPECT_NE(text("run.jsonl").find("\"store\":null"), std::string::npos);
    ASSERT_EQ(replay("run.jsonl", "replayed"), 0) << text("replayed.log");
    EXPECT_EQ(text("replayed/end.json"), text("recorded/end.json"));
    // The left side grew from no store at all, the right side from the damaged one. They match
    // only if the game dropped the damaged contents and the replay repeated the --set.
    EXPECT_EQ(fwtest::storeContents(folder.file("replayed/data/settings.db")),
              fwtest::storeContents(folder.file("data/settings.db")));
}

TEST_F(RecordReplayTest, ATornRecordingABadStoreCopyOrAStoreInTheWayIsRefused) {
    ASSERT_EQ(
        script("wait 1\ntap 20 20\nwait 1\n", "recorded", "--record " + folder.file("run.jsonl")),
        0)
        << text("recorded.log");
    const std::string whole = text("run.jsonl");
    // Five characters are more than a closing line break, so the last entry itself is broken.
    std::ofstream(folder.file("torn.jsonl")) << whole.substr(0, whole.size() - 5);
    EXPECT_EQ(replay("torn.jsonl", "torn"), 2);
    EXPECT_NE(text("torn.log").find("cannot replay"), std::string::npos) << text("torn.log");
    EXPECT_NE(text("torn.log").find("is cut short"), std::string::npos) << text("torn.log");

    std::string badStore = whole;
    // The recorded run began in an empty data folder, so its recording says "store":null, and 12
    // is the length of that text. If it were absent, find would answer npos and replace would
    // throw.
    badStore.replace(badStore.find("\"store\":null"), 12, "\"store\":\"U1FMaXRlIGZvcm1hdCAzAA==\"");
    std::ofstream(folder.file("bad-store.jsonl")) << badStore;
    EXPECT_EQ(replay("bad-store.jsonl", "bad-store"), 2);
    EXPECT_NE(text("bad-store.log").find("its store copy cannot be made"), std::string::npos)
        << text("bad-store.log");

    std::filesystem::create_directories(folder.file("taken/data"));
    // The file lies exactly where the replay named "taken" puts its data folder. The check on its
    // text below shows that the refusal comes before anything is written.
    std::ofstream(folder.file("taken/data/settings.db")) << "the player's own";
    EXPECT_EQ(replay("run.jsonl", "taken"), 2);
    EXPECT_NE(text("taken.log").find("give an empty --data-dir"), std::string::npos)
        << text("taken.log");
    EXPECT_EQ(text("taken/data/settings.db"), "the player's own");

    // Each entry pairs a command line with the words its log must contain. The first three combine
    // options that exclude each other; the last combination is allowed, and only the path of its
    // recording fails.
    const struct {
        std::string arguments;
        const char* reason;
    } refused[] = {
        {"--replay " + folder.file("run.jsonl") + " --script x", "not with --script or --record"},
        {"--replay " + folder.file("run.jsonl") + " --record y", "not with --script or --record"},
        {"--gallery --record y", "not with --gallery or --economy"},
        {"--headless --script " + folder.file("recorded.script") + " --data-dir " +
             folder.file("unwritable") + " --record /nonexistent/run.jsonl",
         "cannot write the recording /nonexistent/run.jsonl"},
    };
    for (const auto& run : refused) {
        // Refusals exit with 2, like the recordings refused above.
        EXPECT_EQ(game(run.arguments, "refused.log"), 2) << run.arguments;
        EXPECT_NE(text("refused.log").find(run.reason), std::string::npos) << text("refused.log");
    }
}

}  // namespace
