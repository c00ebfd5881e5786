// The frame-animated sprite: numbered picture names, gaps for missing pictures, restarting a
// running sequence, one cached sequence per base name, and opacity reaching both children.
#include <gtest/gtest.h>

#include "PlaySceneTest.h"
#include "framework/resources/SpriteFrameCache.h"
#include "scenes/play/PlayGameScene.h"
#include "widgets/BaseSprite.h"

namespace fwtest {
namespace {

// Plays numbered picture sequences on one sprite and checks which picture its main child displays
// as time is stepped by hand. The set-up loads the play screen's sheet and runs a scene holding
// just that sprite. The animation tests then start a sequence, step frames or seconds, and compare
// the displayed frame with one looked up by name.
class BaseSpriteTest : public PlaySceneTest {
protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        // The sheet is loaded before the sprite is made, since pictures are referred to by their
        // names in it from here on.
        fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(PlayGameScene::kSheet);
        sprite = BaseSprite::create("time_cut_05.png", "time_cut_05.png", 0);
        fw::Scene* scene = fw::Scene::create();
        scene->addChild(sprite);
        runScene(scene);
    }
    bool shows(const std::string& frame) const {
        return sprite->getMainSprite()->isFrameDisplayed(
            fw::SpriteFrameCache::getInstance()->findSpriteFrame(frame));
    }
    BaseSprite* sprite = nullptr;
};

TEST_F(BaseSpriteTest, NumbersBelowTenHaveALeadingZero) {
    EXPECT_EQ(BaseSprite::pictureName("time_cut", 1), "time_cut_01.png");
    EXPECT_EQ(BaseSprite::pictureName("level_up", 12), "level_up_12.png");
}

TEST_F(BaseSpriteTest, PlaysTheSequenceAndStaysOnItsLastPicture) {
    EXPECT_TRUE(sprite->getSecondSprite()->isVisible() == false);
    EXPECT_EQ(sprite->getContentSize().width, sprite->getMainSprite()->getContentSize().width);
    sprite->StartSwitchPicAnimate("time_add", 1, 5, false, 0.1f);
    EXPECT_EQ(sprite->getAnimationState(), 1);
    stepFrames(1);
    EXPECT_TRUE(shows("time_add_01.png"));
    // At 0.1 s a picture, 0.25 s falls in the third one's span (0.2 to 0.3 s); the further second
    // runs well past the 0.5 s that five pictures take.
    stepSeconds(0.25);
    EXPECT_TRUE(shows("time_add_03.png"));
    stepSeconds(1.0);
    EXPECT_TRUE(shows("time_add_05.png"));
}

TEST_F(BaseSpriteTest, StartingAgainRestartsFromTheFirstPicture) {
    sprite->StartSwitchPicAnimate("time_cut", 1, 5, false, 0.1f);
    // 0.35 s is within the fourth picture, so seeing the first one afterwards proves a restart.
    stepSeconds(0.35);
    sprite->StartSwitchPicAnimate("time_cut", 1, 5, false, 0.1f);
    stepFrames(1);
    EXPECT_TRUE(shows("time_cut_01.png"));
}

TEST_F(BaseSpriteTest, ALaterStartReusesTheFirstSequenceBuilt) {
    sprite->StartSwitchPicAnimate("time_cut", 1, 5, false, 0.1f);
    // The different numbers and the 1.0 s delay have no effect: half a second later picture 5
    // shows, as in the sequence started above.
    sprite->StartSwitchPicAnimate("time_cut", 3, 2, false, 1.0f);
    stepFrames(1);
    EXPECT_TRUE(shows("time_cut_01.png"));
    stepSeconds(0.5);
    EXPECT_TRUE(shows("time_cut_05.png"));
}

TEST_F(BaseSpriteTest, AMissingPictureLeavesAGapAndTheSequenceGoesOn) {
    sprite->StartSwitchPicAnimate("time_gap", 1, 3, false, 0.1f);  // no such pictures
    stepFrames(1);
    EXPECT_EQ(sprite->getMainSprite()->getSpriteFrame(), nullptr);
    EXPECT_GT(sprite->getMainSprite()->getContentSize().width, 0);
    // Three gaps of 0.1 s are over at 0.3 s, so no action may be left at 0.4 s.
    stepSeconds(0.4);
    EXPECT_EQ(sprite->getMainSprite()->getNumberOfRunningActions(), 0u);
}

TEST_F(BaseSpriteTest, OpacityReachesBothPictures) {
    sprite->setOpacity(0);
    EXPECT_EQ(sprite->getOpacity(), 0);
    EXPECT_EQ(sprite->getMainSprite()->getOpacity(), 0);
    EXPECT_EQ(sprite->getSecondSprite()->getOpacity(), 0);
}

TEST_F(BaseSpriteTest, ANonLoopingSequenceCallsBackWithTheMainSprite) {
    fw::Node* called = nullptr;
    // The callback gets the main child, not the sprite passed here; five pictures end at 0.5 s,
    // within the 0.6 s stepped.
    sprite->StartSwitchPicAnimate("time_add", 1, 5, false, 0.1f, sprite,
                                  [&called](fw::Node* main) { called = main; });
    stepSeconds(0.6);
    EXPECT_EQ(called, sprite->getMainSprite());
}

}  // namespace
}  // namespace fwtest
