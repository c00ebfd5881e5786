// Whole sessions of the real executable, played through the screens by the session player: a
// long one ends with a wallet journal that adds up and a log without a warning; the seed
// decides the session.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "support/TempDirectory.h"

namespace {

class SessionTest : public ::testing::Test {
protected:
    // Plays `rounds` rounds with `seed` in a fresh data folder, past the guide unless `guided`,
    // after the start-up has settled unless `atLaunch`; answers the exit code.
    int playSession(int rounds, int seed, const std::string& name, bool guided = false,
                    bool atLaunch = false) {
        const std::string out = folder.file(name);
        std::ofstream(folder.file("session.txt"))
            << (atLaunch ? "" : "wait 9\n") << "play-session " << rounds << "\ndump end\n";
        const std::string command =
            std::string(TIDEWICK_BINARY_DIR) + "/host/tidewick --headless --script " +
            folder.file("session.txt") + " --data-dir " + out + "/data --out " + out + " --seed " +
            std::to_string(seed) + (guided ? "" : " --set guideIndex=8") + " 2> " + out + ".log";
        std::filesystem::create_directories(out);
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string text(const std::string& path) {
        std::ifstream in(folder.file(path));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<nlohmann::json> journal(const std::string& name) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder.file(name + "/journal.jsonl"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    fwtest::TempDirectory folder;
};

TEST_F(SessionTest, FiftyRoundsThroughTheScreensLeaveAJournalThatAddsUp) {
    ASSERT_EQ(playSession(50, 7, "long"), 0) << text("long.log");
    EXPECT_EQ(text("long.log").find("warning"), std::string::npos) << text("long.log");
    // Read again from the file: each line's balance is the one before plus its amount, and the
    // last balances are what the store holds at the end.
    std::map<std::string, long long> balance;
    std::set<std::string> causes;
    for (const auto& line : journal("long")) {
        const std::string currency = line["currency"];
        if (line["cause"] != "start") {
            EXPECT_EQ(balance.at(currency) + line["amount"].get<long long>(), line["balance"])
                << line.dump();
        }
        balance[currency] = line["balance"];
        causes.insert(line["cause"]);
    }
    std::ifstream in(folder.file("long/end.json"));
    const auto settings = nlohmann::json::parse(in)["settings"];
    EXPECT_EQ(balance["chips"], settings["gems"]);
    EXPECT_EQ(balance["coins"], settings["coins"]);
    EXPECT_EQ(balance["experience"], settings["levelProcess"]);
    for (const char* cause : {"start", "bet", "round award"})
        EXPECT_TRUE(causes.contains(cause)) << cause;
}

// A new player: the guide leads the first round, which may take chips the player lacks; ten
// rounds take the session through the map, the shops and the side trips a few times.
TEST_F(SessionTest, TheSameSeedPlaysTheSameSessionAnotherSeedAnother) {
    ASSERT_EQ(playSession(10, 7, "first", true), 0) << text("first.log");
    ASSERT_EQ(playSession(10, 7, "again", true), 0) << text("again.log");
    ASSERT_EQ(playSession(10, 8, "other", true), 0) << text("other.log");
    EXPECT_NE(text("first/journal.jsonl").find("\"cause\":\"guide\""), std::string::npos);
    EXPECT_FALSE(text("first/journal.jsonl").empty());
    EXPECT_EQ(text("first/journal.jsonl"), text("again/journal.jsonl"));
    EXPECT_EQ(text("first/end.json"), text("again/end.json"));
    EXPECT_NE(text("first/journal.jsonl"), text("other/journal.jsonl"));
}

// From the first frame: the loading scene, the guide's first panels and the start-up
// advertisement, which takes every touch while it stands, come before the first round.
TEST_F(SessionTest, APlayerStartingAtLaunchFollowsTheGuideIntoItsFirstRound) {
    for (const int seed : {7, 11, 12, 13}) {
        const std::string name = "launch" + std::to_string(seed);
        EXPECT_EQ(playSession(1, seed, name, true, true), 0) << text(name + ".log");
    }
}

}  // namespace
