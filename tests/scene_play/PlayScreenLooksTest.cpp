// What a player sees on the play screen beside the round itself: the free centre during the
// deal-in, the bonus timer only while a bonus runs, the offered power-up's name and a lone last
// card at the centre.
#include <gtest/gtest.h>

#include "PlaySceneTest.h"
#include "config/ChapterData.h"
#include "framework/scene/Label.h"
#include "framework/ui/LayoutRoot.h"
#include "profile/StringKit.h"
#include "scenes/play/CheckerDrawer.h"
#include "scenes/play/PlayGameScene.h"

namespace fwtest {
namespace {

class PlayScreenLooksTest : public PlaySceneTest {
protected:
    // The texts and pictures the card's cell layer draws at the centre cell.
    std::vector<fw::Node*> drawnAtCentre(int card) const {
        std::vector<fw::Node*> drawn;
        fw::Node* cells = play->cardPlace(card)->getChildByTag(CheckerDrawer::kCellLayer);
        for (fw::Node* node : cells->getChildren()) {
            if (node->getPosition() == CheckerDrawer::cellPosition(12)) drawn.push_back(node);
        }
        return drawn;
    }
    // The texts laid directly on the screen's layout that show `text`.
    int labelsShowing(const std::string& text) const {
        int found = 0;
        for (fw::Node* node : play->layoutRoot()->getChildren()) {
            auto* label = dynamic_cast<fw::Label*>(node);
            found += label && label->isVisible() && label->getString() == text;
        }
        return found;
    }
    bool bonusTimerShown() const {
        for (int tag : {PlayGameScene::kBonusTimer, PlayGameScene::kBonusTimerFrame,
                        PlayGameScene::kBonusTimerIcon}) {
            if (!play->child(tag)->isVisible()) return false;
        }
        return true;
    }
};

TEST_F(PlayScreenLooksTest, TheFreeCentreShowsNoNumberDuringTheDealInAndItsDaubAfter) {
    openRound(2);
    stepSeconds(0.7);
    ASSERT_TRUE(play->areMarksHidden());
    EXPECT_TRUE(drawnAtCentre(0).empty()) << "nothing prints over the cell's FREE";
    stepSeconds(kUntilRoundStarts);
    const auto daub = drawnAtCentre(0);
    ASSERT_EQ(daub.size(), 1u);
    EXPECT_EQ(dynamic_cast<fw::Label*>(daub.front()), nullptr) << "a daub, not the number";
}

TEST_F(PlayScreenLooksTest, TheBonusTimerShowsOnlyWhileABonusRuns) {
    const int now = static_cast<int>(StringKit::getcurrentTimeSceconds());
    chapter->bonusEndTime = 0;
    startRound(1);
    EXPECT_FALSE(bonusTimerShown());
    chapter->bonusEndTime = now + 600;
    stepSeconds(1.1);
    EXPECT_TRUE(bonusTimerShown());
}

TEST_F(PlayScreenLooksTest, TheOfferedPowerUpIsNamedUnderTheMeter) {
    startRound(1);
    for (const auto& [id, name] : {std::pair{9, "DAUB 2"}, {12, "BINGO CELL"}, {7, "MORE TIME"}}) {
        engine->currentProp = id;
        play->updateCheckerBorder();
        EXPECT_EQ(labelsShowing(name), 1) << name;
    }
}

TEST_F(PlayScreenLooksTest, ALoneLastCardStandsAtTheCentreAndAPairAtItsSides) {
    startRound(3);
    const float pairLeft = play->cardPlace(0)->getPositionX();
    play->pageDown(nullptr);
    ASSERT_EQ(play->shownPage(), 2);
    const float centred =
        play->child(PlayGameScene::kOneCardPanel)->getChildByTag(1)->getPositionX();
    EXPECT_EQ(play->cardPlace(2)->getPositionX(), centred);
    EXPECT_NE(centred, pairLeft);
    play->pageDown(nullptr);
    EXPECT_EQ(play->cardPlace(0)->getPositionX(), pairLeft);
}

}  // namespace
}  // namespace fwtest
