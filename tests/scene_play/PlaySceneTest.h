// The fixture of the play screen's tests: the built assets, the real chapters and skins, a dealt
// round on screen, and helpers that step it to its start and tap cells and buttons as a finger.
#pragma once

#include <string>

#include "engine/GameDataManager.h"
#include "framework/base/Geometry.h"
#include "framework/base/RefPtr.h"
#include "framework/scene/Scene.h"
#include "support/FrameworkTest.h"

class BingoBall;
class ChapterData;
class PlayGameScene;
class PromptTip;

namespace fwtest {

class PlaySceneTest : public FrameworkTest {
protected:
    static constexpr double kUntilRoundStarts = 8.0;

    void SetUp() override;
    void TearDown() override;

    // Deals `cards` cards of the first chapter and shows the play screen.
    void openRound(int cards);
    // openRound, then steps through the deal-in and the count-down.
    void startRound(int cards);
    BingoBall* cell(int card, int position) const;
    // Makes the current ball carry the number of that cell.
    void callNumberOf(int card, int position);
    // Daubs cells without any reward, as a board position for a test.
    void markDaubed(int card, std::initializer_list<int> positions);
    void tapCell(int card, int position);
    void tapNext();
    void tapBingo(int card);
    int remainingSeconds() const;
    // How often the effect was played since the last clear.
    int timesPlayed(const std::string& sound) const;
    // The running scene is no longer the play screen (the results took over).
    bool playScreenGone() const;
    // The five-star prize prompt on the play screen, or nullptr.
    PromptTip* shownPrize() const;
    // Presses the prize prompt's close button and lets it shrink away.
    void closePrize();

    GameDataManager* engine = nullptr;
    ChapterData* chapter = nullptr;
    PlayGameScene* play = nullptr;
    fw::RefPtr<fw::Scene> playScene;
};

}  // namespace fwtest
