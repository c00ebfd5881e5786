// The play screen and the code player apply the same rules: one deal and one list of taps,
// played once through the screen and once through RoundRunner, end with the same tallies,
// bingos, profile credits and saved chapter values.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PlaySceneTest.h"
#include "config/ChapterData.h"
#include "engine/RoundRunner.h"
#include "framework/platform/SettingsStore.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/play/PlayGameScene.h"

namespace fwtest {
namespace {

using Values = std::map<std::string, int>;

struct Cell {
    int column;
    int number;
    CellKind kind;
};

// One step of the script: tap the cell at `position` while the ball carries the number of
// the cell at `ball`, or (position -1) press the card's BINGO button.
struct Step {
    int ball;
    int position;
};

// Every bonus the taps collect: coins, a star, chips, double payout, time, experience, a bingo
// cell (credited when shown), then a wrong tap on an open ball, the top row's claim.
const Step kSteps[] = {{0, 0}, {1, 1},   {2, 2},   {3, 3}, {4, 4},  {6, 6},
                       {7, 7}, {10, 11}, {-1, -1}, {5, 5}, {-1, -1}};

class RoundParityTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        User::Instance()->props = {};  // no power-up offers: nothing random after the deal
    }
    // The same chapter and profile before each of the two plays.
    void resetProgress() {
        chapter->bonusStars = 2;
        chapter->bonusPot = 10000;
        chapter->bonusEndTime = static_cast<int>(StringKit::getcurrentTimeSceconds()) + 3600;
        chapter->requestYet = true;
        chapter->saveLocalData();
        User* user = User::Instance();
        user->chips = 500;
        user->coins = 2000;
        user->level = 10;
        user->levelProcess = 0;
        user->saveUserData();
    }
    // The board of the first card: the deal's numbers with the script's bonuses on top.
    std::vector<Cell> boardWithBonuses() {
        const CellKind bonuses[] = {
            CellKind::kCoins,        CellKind::kStar, CellKind::kChips,      CellKind::kNone,
            CellKind::kDoublePayout, CellKind::kTime, CellKind::kExperience, CellKind::kBingo};
        std::vector<Cell> board;
        for (int position = 0; position < 25; ++position) {
            const BingoBall& dealt = *cell(0, position);
            const CellKind kind = position < 8 ? bonuses[position] : CellKind::kNone;
            board.push_back({dealt.column, dealt.number, position == 12 ? CellKind::kNone : kind});
        }
        return board;
    }
    void layBoard(const std::vector<Cell>& board) {
        for (int position = 0; position < 25; ++position) {
            cell(0, position)->column = board[position].column;
            cell(0, position)->number = board[position].number;
            cell(0, position)->kind = board[position].kind;
        }
    }
    Values roundValues() const {
        const fw::SettingsStore& store = *fw::SettingsStore::getInstance();
        const User& user = *User::Instance();
        return {{"experience", engine->winXp},
                {"coins won", engine->winCoins},
                {"chips won", engine->winChips},
                {"multiple", engine->payoutMultiple},
                {"bingos", engine->checkerBingos[0]},
                {"saved pot", store.getIntegerForKey(chapter->bonusawardkey)},
                {"saved stars", store.getIntegerForKey(chapter->bonusstarkey)},
                {"saved jackpot", store.getIntegerForKey(chapter->jackpotkey)},
                {"player chips", user.chips},
                {"player coins", user.coins},
                {"player level", user.level},
                {"player experience", user.levelProcess}};
    }
    void callNumberAt(int position) {
        engine->currentBall =
            BingoBall::create(cell(0, position)->column, cell(0, position)->number);
    }
};

TEST_F(RoundParityTest, TheScreenAndTheCodePlayerEndTheSameRoundAlike) {
    resetProgress();
    openRound(1);
    const std::vector<Cell> board = boardWithBonuses();
    layBoard(board);
    stepSeconds(kUntilRoundStarts);
    for (const Step& step : kSteps) {
        if (step.position < 0) {
            tapBingo(0);
        } else {
            callNumberAt(step.ball);
            tapCell(0, step.position);
        }
        stepSeconds(2.5);  // past the ball's flight and any celebration
    }
    const Values tallies = roundValues();
    tapNode(play->child(PlayGameScene::kLeaveButton));  // the results pay the round out
    stepSeconds(1.0);
    ASSERT_TRUE(playScreenGone());
    Values onScreen = roundValues();
    for (const char* tally : {"experience", "coins won", "chips won", "multiple", "bingos"})
        onScreen[tally] = tallies.at(tally);
    engine->clearData();  // as leaving the results does

    resetProgress();
    RoundRunnerSettings settings;
    settings.payOut = true;
    RoundRunner runner(settings);
    runner.beginRound(chapter, 1, 1);
    layBoard(board);
    for (const Step& step : kSteps) {
        if (step.position < 0) {
            runner.claim(0);
        } else {
            callNumberAt(step.ball);
            runner.tapCell(step.position);
        }
    }
    const Values byRunnerTallies = roundValues();
    runner.endRound();
    Values byRunner = roundValues();
    for (const char* tally : {"experience", "coins won", "chips won", "multiple", "bingos"})
        byRunner[tally] = byRunnerTallies.at(tally);

    EXPECT_EQ(byRunner, onScreen);
    EXPECT_EQ(onScreen.at("bingos"), 2);  // the bingo cell and the top row
    EXPECT_EQ(onScreen.at("coins won"), 300);
    EXPECT_EQ(onScreen.at("multiple"), 2);
}

}  // namespace
}  // namespace fwtest
