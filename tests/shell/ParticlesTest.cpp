// Reward particles: at most 20 sprites, started one after the other over the duration, each
// flying for 0.5 s on its curve into the target while shrinking to nothing, then removed.
#include <gtest/gtest.h>

#include "ShellTest.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "shell/CFunctionalManager.h"

namespace {

class ParticlesTest : public fwtest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        _scene = fw::Scene::create();
        runScene(_scene);
    }

    size_t particles() const { return _scene->getChildren().size(); }

    fw::Scene* _scene = nullptr;
    const fw::Vec2 _start{667, 100};
    const fw::Vec2 _target{348, 705};
};

TEST_F(ParticlesTest, ThirtyFiveAskedForMakeTwentyAtTheStartAboveTheScreen) {
    CFunctionalManager::getInstance()->showParticleAni(2.0f, _scene, "chips_shadow.png", 35, _start,
                                                       _target);
    ASSERT_EQ(particles(), 20u);
    for (fw::Node* sprite : _scene->getChildren()) {
        EXPECT_NE(dynamic_cast<fw::Sprite*>(sprite), nullptr);
        EXPECT_EQ(sprite->getLocalZOrder(), 999);
        EXPECT_EQ(sprite->getPosition(), _start);
        EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
    }
}

TEST_F(ParticlesTest, NoneAskedForMakeNone) {
    CFunctionalManager::getInstance()->showParticleAni(2.0f, _scene, "chips_shadow.png", 0, _start,
                                                       _target);
    CFunctionalManager::getInstance()->showParticleAni(2.0f, nullptr, "chips_shadow.png", 5, _start,
                                                       _target);
    EXPECT_EQ(particles(), 0u);
}

TEST_F(ParticlesTest, EachLeavesInTurnAndIsGoneAfterItsFlight) {
    // Four over 2 s: they leave at 0, 0.5, 1.0 and 1.5 s and land 0.5 s later.
    CFunctionalManager::getInstance()->showParticleAni(2.0f, _scene, "coins_shadow.png", 4, _start,
                                                       _target);
    stepSeconds(0.25);
    const auto& sprites = _scene->getChildren();
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_NEAR(sprites[0]->getScale(), 0.5f, 0.02f);
    EXPECT_NE(sprites[0]->getPosition(), _start);
    EXPECT_EQ(sprites[1]->getPosition(), _start);
    stepSeconds(0.5);  // 0.75 s: the first has landed and gone
    EXPECT_EQ(particles(), 3u);
    stepSeconds(1.2);  // 1.95 s: the last is still in flight
    ASSERT_EQ(particles(), 1u);
    EXPECT_GT(_scene->getChildren()[0]->getPosition().y, _start.y);
    stepSeconds(0.1);
    EXPECT_EQ(particles(), 0u);
}

}  // namespace
