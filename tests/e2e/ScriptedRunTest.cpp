// The real executable plays a scripted run headless: it waits, presses, takes shots, hands the
// game a host result and dumps the screen and the settings; a bad line stops it with its number.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "framework/render/Image.h"
#include "support/TempDirectory.h"

namespace {

class ScriptedRunTest : public ::testing::Test {
protected:
    // Runs the game on `script`; answers the exit code.
    int play(const std::string& script, const std::string& extra = "") {
        std::ofstream(folder.file("run.txt")) << script;
        const std::string command = std::string(TIDEWICK_BINARY_DIR) +
                                    "/host/tidewick --headless --script " + folder.file("run.txt") +
                                    " --data-dir " + folder.file("data") + " --out " +
                                    folder.path() + " " + extra + " 2> " + folder.file("log");
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    nlohmann::json dump(const std::string& name) {
        std::ifstream in(folder.file(name));
        return nlohmann::json::parse(in);
    }
    std::string log() {
        std::ifstream in(folder.file("log"));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fwtest::TempDirectory folder;
};

TEST_F(ScriptedRunTest, WaitsShootsHandsOverAHostResultAndDumps) {
    ASSERT_EQ(play("wait 2\nshot start\ndump before\nhost 100 201 0\nwait 0.1\ndump after\n",
                   "--set gems=40"),
              0)
        << log();
    fw::Image shot;
    ASSERT_TRUE(shot.loadFile(folder.file("start.png")));
    EXPECT_EQ(shot.width(), 1334);
    EXPECT_EQ(shot.height(), 750);
    const auto before = dump("before.json");
    EXPECT_EQ(before["scene"]["box"], (nlohmann::json{0, 0, 1334, 750}));
    EXPECT_EQ(before["settings"]["gems"], 40);
    // A watched reward video pays 5 chips, whatever the host said of its success.
    EXPECT_EQ(dump("after.json")["settings"]["gems"], 45);
    EXPECT_EQ(log().find("warning"), std::string::npos) << log();
}

// True when a node of that type is anywhere in the dumped tree.
bool holds(const nlohmann::json& node, const std::string& type) {
    if (node.value("type", "") == type) return true;
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        if (holds(child, type)) return true;
    }
    return false;
}

TEST_F(ScriptedRunTest, OpensOnTheMapAfterLoadingAndPressesItsSettingsButton) {
    // The level label and the top bar's numbers are text widgets that checks can read.
    ASSERT_EQ(play("wait 9\ndump map\nexpect 31 Lv.1\nexpect 28 250\nexpect 29 10,000\n"
                   "press 27\nwait 1\nshot settings\ndump settings\n",
                   "--set guideIndex=8 --set gems=250"),
              0)
        << log();
    const auto map = dump("map.json");
    EXPECT_TRUE(holds(map["scene"], "ChooseMissionScene"));
    EXPECT_FALSE(holds(map["scene"], "SettingsPopup"));
    EXPECT_TRUE(holds(dump("settings.json")["scene"], "SettingsPopup"));
    fw::Image shot;
    EXPECT_TRUE(shot.loadFile(folder.file("settings.png")));
}

TEST_F(ScriptedRunTest, ANewPlayerPlaysAWholeRoundAndComesBackToTheMap) {
    const char* script =
        "wait 9\ndump map\n"              // loading, then the map
        "press 801\nwait 2\n"             // dot 1: chapter 1's bet scene
        "press 85\nwait 2\ndump round\n"  // play: two cards at the lowest bet
        "autoplay 300 over\nwait 3\ndump result\n"
        "press 167\nwait 2\ndump back\n";  // the result's way back to the map
    ASSERT_EQ(play(script, "--set guideIndex=8"), 0) << log();
    const auto map = dump("map.json")["settings"];
    const auto round = dump("round.json");
    const auto result = dump("result.json");
    const int chips = map["gems"], charged = chips - round["settings"]["gems"].get<int>();
    EXPECT_TRUE(holds(round["scene"], "PlayGameScene"));
    EXPECT_GT(charged, 0);
    EXPECT_EQ(charged % 2, 0) << "the same bet for each of the two cards";
    EXPECT_TRUE(holds(result["scene"], "ResultScene"));
    EXPECT_GT(result["settings"]["coins"].get<int>(), map["coins"].get<int>());
    EXPECT_GT(
        result["settings"]["levelProcess"].get<int>() + result["settings"]["level"].get<int>(),
        map["levelProcess"].get<int>() + map["level"].get<int>());
    // The chapter keeps its progress under its own keys.
    const auto& saved = result["settings"];
    EXPECT_TRUE(saved.contains("chapter1BonusStars") && saved.contains("chapter1BonusPot"));
    EXPECT_TRUE(holds(dump("back.json")["scene"], "ChooseMissionScene"));
    EXPECT_EQ(log().find("warning"), std::string::npos) << log();
}

// The script that also makes the guide's screenshots: the guide on the map and the bet scene, the
// guided round, its result, and back on the map.
TEST_F(ScriptedRunTest, ANewPlayerIsGuidedThroughAFirstRoundAndBackToTheMap) {
    std::ifstream in(std::string(TIDEWICK_SOURCE_DIR) + "/docs/screens/scripts/new-player.script");
    const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(play(script + "dump back\n"), 0) << log();
    const auto back = dump("back.json");
    EXPECT_TRUE(holds(back["scene"], "ChooseMissionScene"));
    EXPECT_EQ(back["settings"]["guideIndex"], 8) << "the guide is over and stays over";
    fw::Image step;
    EXPECT_TRUE(step.loadFile(folder.file("guide_step_0.png")));
    EXPECT_EQ(log().find("warning"), std::string::npos) << log();
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The seed moves the clock's start within its first second: the same seed deals the same cards,
// another seed others.
TEST_F(ScriptedRunTest, TheSeedDecidesTheDeal) {
    const char* script = "start-round 1 1 2\nwait 2\ndump deal\n";
    auto dealOf = [&](const std::string& seed) {
        std::filesystem::remove_all(folder.file("data"));
        EXPECT_EQ(play(script, "--set guideIndex=8 " + seed), 0) << log();
        return fileText(folder.file("deal.json"));
    };
    const std::string seven = dealOf("--seed 7");
    EXPECT_EQ(dealOf("--seed 7"), seven);
    EXPECT_NE(dealOf("--seed 8"), seven);
    EXPECT_EQ(dealOf(""), dealOf("--seed 0"));
}

std::string scriptFile(const std::string& name) {
    return fileText(std::string(TIDEWICK_SOURCE_DIR) + "/docs/screens/scripts/" + name);
}

TEST_F(ScriptedRunTest, TapsOnTheTimeOfferWhileItClosesBuyOnce) {
    ASSERT_EQ(play(scriptFile("time-offer-taps.script"), "--set guideIndex=8"), 0) << log();
    const int coins = dump("offer.json")["settings"]["coins"];
    EXPECT_EQ(dump("bought.json")["settings"]["coins"], coins - 1000);
    EXPECT_FALSE(holds(dump("bought.json")["scene"], "TimeOfferPopup"));
    EXPECT_EQ(log().find("warning"), std::string::npos) << log();
}

TEST_F(ScriptedRunTest, LevelUpsLeftByAnEarlyExitArePaidOnTheMapAndSurviveARestart) {
    const std::string script = scriptFile("level-up-after-exit.script");
    const std::string profile = "--set guideIndex=8 --set level=19 --set levelProcess=749";
    ASSERT_EQ(play(script, profile), 0) << log();
    const auto result = dump("result.json")["settings"];
    ASSERT_EQ(result.value("levelUpPending", 0), 2);
    const int chips = result["gems"];
    const auto first = dump("first_paid.json");
    EXPECT_TRUE(holds(first["scene"], "ChooseMissionScene"));
    EXPECT_EQ(first["settings"]["gems"], chips + 80);  // level 20
    EXPECT_EQ(first["settings"].value("levelUpPending", 0), 1);
    EXPECT_EQ(dump("second_paid.json")["settings"]["gems"], chips + 80 + 30);  // level 21
    EXPECT_EQ(dump("second_paid.json")["settings"]["levelUpPending"], 0);
    EXPECT_EQ(log().find("warning"), std::string::npos) << log();

    // The same early exit, and the game ends on the map before any prompt has paid; the next
    // start announces and pays both.
    const std::string untilTheMap = script.substr(0, script.find("wait 1.4"));
    std::filesystem::remove_all(folder.file("data"));
    ASSERT_EQ(play(untilTheMap + "dump left\n", profile), 0) << log();
    ASSERT_EQ(dump("left.json")["settings"].value("levelUpPending", 0), 2);
    const int leftChips = dump("left.json")["settings"]["gems"];
    ASSERT_EQ(play("wait 15\ndump restarted\n"), 0) << log();
    EXPECT_EQ(dump("restarted.json")["settings"]["gems"], leftChips + 80 + 30);
    EXPECT_EQ(dump("restarted.json")["settings"]["levelUpPending"], 0);
}

// The visible text of the node named `name`, or "".
std::string visibleText(const nlohmann::json& node, const std::string& name) {
    if (node.value("name", "") == name && node.value("visible", false))
        return node.value("text", "");
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        const std::string text = visibleText(child, name);
        if (!text.empty()) return text;
    }
    return "";
}

nlohmann::json statisticsKeys(const nlohmann::json& settings) {
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& [key, value] : settings.items())
        if (key.rfind("stats", 0) == 0) keys[key] = value;
    return keys;
}

// Rounds played through the screens, then a restart on the same data folder: the profile reads
// the counters back, its next saves keep them, and the statistics popup shows them.
TEST_F(ScriptedRunTest, TheStatisticsSurviveARestartAndShowInTheirPopup) {
    ASSERT_EQ(play("wait 8\nplay-session 3\ndump played\n", "--set guideIndex=8 --seed 5"), 0)
        << log();
    const nlohmann::json played = statisticsKeys(dump("played.json")["settings"]);
    ASSERT_EQ(played.value("statsRounds", 0), 3);
    ASSERT_GT(played.value("statsChipsSpent:bet", 0), 0);
    // Each flip of the effects switch saves the whole profile.
    ASSERT_EQ(play("wait 8\npress 27\nwait 1\npress 100/1\nwait 0.2\npress 100/1\nwait 0.2\n"
                   "press stats\nwait 1\ndump restarted\n"),
              0)
        << log();
    const nlohmann::json restarted = dump("restarted.json");
    EXPECT_EQ(statisticsKeys(restarted["settings"]), played);
    EXPECT_TRUE(holds(restarted["scene"], "PlayerStatsPopup"));
    EXPECT_EQ(visibleText(restarted["scene"], "figure1"), "3");
    EXPECT_EQ(log().find("warning"), std::string::npos) << log();
}

TEST_F(ScriptedRunTest, AFiveStarPrizeAtTheRoundsStartShowsOverThePlayScreenAndPaysOnce) {
    ASSERT_EQ(play(scriptFile("star-prize.script"),
                   "--set guideIndex=8 --set chapter1BonusStars=5 --set chapter1BonusPot=10900"),
              0)
        << log();
    const auto shown = dump("prize_shown.json");
    EXPECT_TRUE(holds(shown["scene"], "PromptTip"));
    EXPECT_TRUE(holds(shown["scene"], "PlayGameScene"));
    const int coins = shown["settings"]["coins"];
    EXPECT_TRUE(holds(dump("prize_held.json")["scene"], "PromptTip")) << "it waits to be closed";
    const auto paid = dump("prize_paid.json");
    EXPECT_FALSE(holds(paid["scene"], "PromptTip"));
    // The pot, with the 50 the card's free centre added as it appeared, paid once.
    EXPECT_EQ(paid["settings"]["coins"], coins + 10900 + 50);
    EXPECT_EQ(paid["settings"]["chapter1BonusStars"], 0);
    EXPECT_EQ(paid["settings"]["chapter1BonusPot"], 10000);
    EXPECT_EQ(log().find("warning"), std::string::npos) << log();
}

// The tag of the node the focus ring is on in a dumped tree, or nullopt.
std::optional<int> focusedTag(const nlohmann::json& node) {
    if (node.value("focused", false)) return node["tag"].get<int>();
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        if (auto tag = focusedTag(child)) return tag;
    }
    return std::nullopt;
}

TEST_F(ScriptedRunTest, TheKeysAlonePlayARoundFromTheMapToTheResult) {
    const std::string script = scriptFile("keys-round.script");
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const std::string command = line.substr(0, line.find(' '));
        EXPECT_TRUE(command.empty() || command == "#" || command == "key" || command == "wait" ||
                    command == "shot")
            << "played by keys and waits alone, not by \"" << line << "\"";
    }
    ASSERT_EQ(play(script + "dump result\n", "--set guideIndex=8"), 0) << log();
    const auto result = dump("result.json");
    EXPECT_TRUE(holds(result["scene"], "ResultScene"));
    // Chips are won only by claimed bingos, and a bingo only by the daubs of called balls.
    std::istringstream journal(fileText(folder.file("journal.jsonl")));
    int betChips = 0, wonChips = 0;
    for (std::string line; std::getline(journal, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry["currency"] != "chips") continue;
        if (entry["cause"] == "bet") betChips -= entry["amount"].get<int>();
        if (entry["cause"] == "round award") wonChips += entry["amount"].get<int>();
    }
    EXPECT_GT(betChips, 0) << "the round was paid for";
    EXPECT_GT(wonChips, 0) << "a bingo was claimed";
    fw::Image ring;
    EXPECT_TRUE(ring.loadFile(folder.file("play_focus_ring.png")));
    EXPECT_EQ(log().find("warning"), std::string::npos) << log();
}

TEST_F(ScriptedRunTest, TheShopAndTheSettingsAreUsedByKeysAlone) {
    const char* script =
        // The ring shows on the chips' shop button; Enter opens the shop, its close focused.
        "wait 9\nkey tab\ndump map\nkey enter\nwait 1\ndump shop\n"
        // A chip pack: bought, and the shop closes on its purchase.
        "key down\nkey enter\nwait 2\ndump bought\n"
        // Along the top bar to the settings; past options, odds and close to the effects switch.
        "key right\nkey right\nkey right\nkey right\nkey enter\nwait 1\n"
        "key tab\nkey tab\nkey tab\nkey enter\nwait 0.5\ndump flipped\n"
        // Up to the close button.
        "key up\nkey enter\nwait 1\ndump closed\n";
    ASSERT_EQ(play(script, "--set guideIndex=8"), 0) << log();
    const auto map = dump("map.json");
    EXPECT_EQ(focusedTag(map["scene"]), 23);
    EXPECT_TRUE(holds(dump("shop.json")["scene"], "Shopping"));
    EXPECT_EQ(focusedTag(dump("shop.json")["scene"]), 4) << "the popup takes the focus";
    const auto bought = dump("bought.json");
    EXPECT_FALSE(holds(bought["scene"], "Shopping"));
    EXPECT_EQ(bought["settings"]["gems"], map["settings"]["gems"].get<int>() + 1150);
    EXPECT_EQ(focusedTag(bought["scene"]), 23) << "and gives it back when it has gone";
    const auto flipped = dump("flipped.json");
    EXPECT_TRUE(holds(flipped["scene"], "SettingsPopup"));
    EXPECT_EQ(flipped["settings"]["gameEffect"], 0);
    const auto closed = dump("closed.json");
    EXPECT_FALSE(holds(closed["scene"], "SettingsPopup"));
    EXPECT_EQ(focusedTag(closed["scene"]), 27);
    EXPECT_EQ(log().find("warning"), std::string::npos) << log();
}

TEST_F(ScriptedRunTest, ALineThatCannotRunStopsWithItsNumber) {
    EXPECT_EQ(play("wait 1\nfly away\n"), 2);
    EXPECT_NE(log().find("line 2: unknown command \"fly\""), std::string::npos) << log();
}

}  // namespace
