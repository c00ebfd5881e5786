// The play screen's layouts hold every node the screen looks up, of the kind it expects, and
// the pictures it names by frame or file are built.
#include <gtest/gtest.h>

#include "PlaySceneTest.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "scenes/play/BonusOverPopup.h"
#include "scenes/play/PlayGameScene.h"
#include "scenes/play/TimeOfferPopup.h"
#include "support/LayoutEdits.h"
#include "support/LogCapture.h"

namespace fwtest {
namespace {

// Checks the play screen's layouts and pictures from the outside, without playing a round. Tables
// of tag and Kind pairs go to expectAll, which looks each tag up under a given root and lets
// isKind cast the node it finds. The picture tests ask the frame cache and the file search
// instead, so they need the sheet that SetUp loads. The last test works the other way round: it
// writes an altered layout into the data directory and expects PlayGameScene::createScene to
// return nullptr and log the lacking node.
enum class Kind { kNode, kText, kButton, kSprite };

struct Expected {
    int tag;
    Kind kind;
};

// A tag that was not found arrives as nullptr and fails for each kind, since a dynamic_cast of
// nullptr gives nullptr. kNode asks only that the node exists, so a sprite or a button passes as
// kNode too.
bool isKind(fw::Node* node, Kind kind) {
    switch (kind) {
        case Kind::kNode:
            return node != nullptr;
        case Kind::kText:
            return dynamic_cast<fw::ui::Text*>(node) != nullptr;
        case Kind::kButton:
            return dynamic_cast<fw::ui::Button*>(node) != nullptr;
        case Kind::kSprite:
            return dynamic_cast<fw::Sprite*>(node) != nullptr;
    }
    // Reached only by a value outside the four enumerators, because each case returns.
    return false;
}

class PlayLayoutTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        // Runs after the base SetUp, which selects the built assets this sheet is read from.
        fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(PlayGameScene::kSheet);
    }
    // The ASSERT on a null root leaves this helper only, and the calling test goes on. A wrong tag
    // is an EXPECT, so one run reports each wrong tag of the table.
    void expectAll(fw::Node* root, std::initializer_list<Expected> expected) {
        ASSERT_NE(root, nullptr);
        for (const Expected& e : expected)
            EXPECT_TRUE(isKind(root->getChildByTag(e.tag), e.kind)) << "tag " << e.tag;
    }
};

TEST_F(PlayLayoutTest, GamePlayHoldsEveryTagTheScreenLooksUp) {
    // The layout is loaded on its own, with no PlayGameScene around it, so a failure here points
    // at the layout rather than at the screen's code.
    fw::ui::LayoutRoot* root = fw::ui::LayoutLoader::createNode(PlayGameScene::kLayout);
    expectAll(root, {{73, Kind::kText},
                     {104, Kind::kButton},
                     {139, Kind::kText},
                     {409, Kind::kSprite},
                     {411, Kind::kButton},
                     {413, Kind::kSprite},
                     {414, Kind::kNode},
                     {416, Kind::kButton},
                     {418, Kind::kNode},
                     {432, Kind::kText},
                     {433, Kind::kText},
                     {439, Kind::kSprite},
                     {440, Kind::kButton},
                     {441, Kind::kNode},
                     {442, Kind::kNode},
                     {471, Kind::kNode}});
    // Nodes inside a panel need a call of their own with that panel as root. The panel is checked
    // for nullptr by expectAll itself.
    expectAll(root->getChildByTag(413), {{501, Kind::kText}});
    expectAll(root->getChildByTag(418), {{1, Kind::kSprite},
                                         {2, Kind::kSprite},
                                         {3, Kind::kSprite},
                                         {4, Kind::kSprite},
                                         {5, Kind::kSprite}});
    // The places share one button tag and are told apart by their parent. PlaySceneTest::tapBingo
    // depends on this, as it looks the button up under a card's place.
    for (fw::Node* place :
         {root->getChildByTag(442)->getChildByTag(1), root->getChildByTag(442)->getChildByTag(2),
          root->getChildByTag(471)->getChildByTag(1)})
        expectAll(place, {{PlayGameScene::kBingoButton, Kind::kButton}});
}

TEST_F(PlayLayoutTest, PopupsHoldTheirButtonsAndTexts) {
    // Tags count per layout: 3 is a button in the time offer and a text in the bonus-over popup.
    expectAll(fw::ui::LayoutLoader::createNode(TimeOfferPopup::kLayout),
              {{1, Kind::kButton}, {2, Kind::kButton}, {3, Kind::kButton}, {4, Kind::kText}});
    expectAll(fw::ui::LayoutLoader::createNode(BonusOverPopup::kLayout),
              {{1, Kind::kButton}, {2, Kind::kButton}, {3, Kind::kText}, {4, Kind::kText}});
}

TEST_F(PlayLayoutTest, EveryPictureTheScreenNamesIsThere) {
    auto* frames = fw::SpriteFrameCache::getInstance();
    for (const char* frame :
         {"charging.png", "cold_progress.png", "chargeText.png", "cold_down.png", "no_powerups.png",
          "gem_light.png", "gem_dark.png", "gem_shadow.png", "bingo.png", "bingo2.png",
          "bingo3.png", "blackout.png", "bingo_ball.png", "time_wd_cut.png", "time_wd_add10.png",
          "time_wd_add20.png", "bonus_tip_bg.png", "close_ios_n.png"})
        EXPECT_NE(frames->findSpriteFrame(frame), nullptr) << frame;
    for (const char* shadow : GameDataManager::propShadow)
        EXPECT_NE(frames->findSpriteFrame(shadow), nullptr) << shadow;
    // Theme cards are looked up as files, not as frames of the sheet: theme_card_0.png up to
    // theme_card_31.png. An empty path means the file was not found.
    for (int theme = 0; theme < 32; ++theme) {
        const std::string name = "theme_card_" + std::to_string(theme) + ".png";
        EXPECT_FALSE(fw::FileUtils::getInstance()->fullPathForFilename(name).empty()) << name;
    }
}

// A layout without the power-up button, or with a plain node in its place, is refused when the
// screen is built: nothing is entered, and the log says which layout lacks which node.
TEST_F(PlayLayoutTest, ALayoutLackingANodeTheScreenNeedsIsNotPlayed) {
    fw::FileUtils::getInstance()->addSearchPath(dataDirectory().path() + "/", true);
    // The engine gets the same three settings as in openRound, so that the altered layout is what
    // sets this attempt apart from a normal round.
    engine->setChapterData(chapter);
    engine->setBet(1);
    engine->setBallNum(1);
    for (const std::string asType : {"", "Node"}) {
        writeLayoutWithout(dataDirectory().path(), "gamePlay", PlayGameScene::kPowerUpButton,
                           asType);
        // A fresh capture for each pass keeps the count of one warning from including the pass
        // before. It has to exist before createScene, which logs the warning.
        LogCapture log;
        EXPECT_EQ(PlayGameScene::createScene(chapter), nullptr) << asType;
        // The wording is the same for both passes: a node of the wrong kind is reported as
        // lacking, just like an absent one.
        EXPECT_EQ(log.warningsWith("layout \"gamePlay.csb\" lacks node 440 (a fw::ui::Button)"), 1)
            << asType;
    }
}

}  // namespace
}  // namespace fwtest
