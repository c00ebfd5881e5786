// Particle systems from a description file: emission, motion, sizes and colours, the end of a
// timed system, batching under a sheet, and a missing file.
#include <gtest/gtest.h>

#include <string>

#include "RenderTest.h"
#include "WarningLog.h"
#include "framework/render/Renderer.h"
#include "framework/resources/SpriteFrame.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/ParticleBatchNode.h"
#include "framework/scene/ParticleSystem.h"
#include "framework/scene/Scene.h"

namespace fwtest {
namespace {

// Writes particle descriptions to files, lets systems made from them run for a set time in the
// running scene, and compares particle counts and pixels with values worked out by hand. The
// variances written for life, angle and speed are 0, so a particle's age alone gives its height
// above the emitter, 100 points for each second. One description never stops emitting and the
// other stops after half a second; they differ in nothing else.
constexpr fw::Color4B kClear{0x0d, 0x3b, 0x66, 255};

// Straight up at 100 points a second for exactly one second, 50 at most, red growing to blue.
std::string description(const std::string& duration) {
    // The text is cut in two around the duration, which is put in as written: "-1" emits without
    // end, "0.5" for half a second.
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
<key>maxParticles</key><integer>50</integer><key>duration</key><real>)" +
           duration + R"(</real>
<key>emitterType</key><integer>0</integer>
<key>particleLifespan</key><real>1</real><key>particleLifespanVariance</key><real>0</real>
<key>angle</key><real>90</real><key>angleVariance</key><real>0</real>
<key>speed</key><real>100</real><key>speedVariance</key><real>0</real>
<key>gravityx</key><real>0</real><key>gravityy</key><real>0</real>
<key>startParticleSize</key><real>10</real><key>finishParticleSize</key><real>30</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0</real>
<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>0</real><key>finishColorGreen</key><real>0</real>
<key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>
<key>textureFileName</key><string>dot.png</string>
</dict></plist>)";
}

class ParticleTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The picture is white so that the colour of the particle itself shows.
        writePicture("dot.png", 8, 8, {255, 255, 255, 255});
        writeText("up.plist", description("-1"));
        writeText("burst.plist", description("0.5"));
        scene = fw::Scene::create();
        runScene(scene);
    }
    fw::Scene* scene = nullptr;
};

TEST_F(ParticleTest, DescriptionSetsRateLifeMotionAndLooks) {
    fw::ParticleSystem* system = fw::ParticleSystem::create("up.plist");
    ASSERT_NE(system, nullptr);
    // The description gives no rate; it follows from the maximum and the life, 50 particles / 1
    // second.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 50);
    ASSERT_NE(system->getTexture(), nullptr);
    system->setPosition(300, 100);
    scene->addChild(system);
    stepSeconds(0.5);
    // Half a second at 50 a second gives 25, and none has lived long enough to die. The margin of
    // 1 allows for time passing in whole frames.
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 25, 1);
    const fw::Image frame = drawRunningScene();
    // The oldest particle is half way: 50 points up, half grown (20), purple.
    const fw::Color4B oldest = pixelAt(frame, 300, 150);
    // Half way from red to blue is about 127 of each, so 90 leaves room for the age being slightly
    // off.
    EXPECT_GT(oldest.r, 90);
    EXPECT_GT(oldest.b, 90);
    // The oldest particle is 20 wide about y 150 and ends at 160; sideways it reaches only x
    // 290..310.
    EXPECT_TRUE(near(pixelAt(frame, 300, 175), kClear)) << "nothing beyond the oldest";
    EXPECT_TRUE(near(pixelAt(frame, 330, 120), kClear)) << "straight up, no spread";
    // By now 2.5 seconds have passed, more than two lifetimes, so the count has settled near its
    // maximum.
    stepSeconds(2);
    EXPECT_LE(system->getParticleCount(), 50u);
    EXPECT_GE(system->getParticleCount(), 48u) << "as many born as die";
}

TEST_F(ParticleTest, TimedSystemStopsAndRemovesItselfWhenItsParticlesAreGone) {
    fw::ParticleSystem* system = fw::ParticleSystem::create("burst.plist");
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    // Emission ended at 0.5, while the first particles live until 1.0: the system is inactive but
    // not yet empty.
    stepSeconds(0.6);
    EXPECT_FALSE(system->isActive());
    const size_t left = system->getParticleCount();
    EXPECT_GT(left, 0u);
    // The last particle, born at about 0.5, is gone by 1.5, and this step ends at 1.7. The scene
    // is asked rather than the system, which may no longer exist once it has removed itself.
    stepSeconds(1.1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, SystemsUnderASheetBatchDrawInOneCall) {
    fw::Texture2D* sheet = fw::TextureCache::getInstance()->addImage("dot.png");
    // The frame is a part of the same sheet the batch draws with; sharing one texture is what lets
    // both systems go into one call.
    fw::SpriteFrame* frame = fw::SpriteFrame::create(sheet, fw::Rect(0, 0, 4, 4));
    fw::ParticleBatchNode* batch = fw::ParticleBatchNode::createWithTexture(sheet);
    for (float x : {200.0f, 600.0f}) {
        fw::ParticleSystem* system = fw::ParticleSystem::create("up.plist");
        system->setDisplayFrame(frame);
        system->setPosition(x, 100);
        batch->addChild(system);
    }
    scene->addChild(batch);
    stepSeconds(0.5);
    // The counter is a running total, so it is read right before the draw and the difference is
    // taken.
    const unsigned long before = fw::Renderer::current().drawCallCount();
    const fw::Image image = drawRunningScene();
    EXPECT_EQ(fw::Renderer::current().drawCallCount() - before, 1u);
    // A particle 0.3 seconds old is at this height in each system, so the single call did draw
    // both.
    EXPECT_FALSE(near(pixelAt(image, 200, 130), kClear));
    EXPECT_FALSE(near(pixelAt(image, 600, 130), kClear));
}

TEST_F(ParticleTest, MissingDescriptionIsWarnedAndGivesNothing) {
    WarningLog log;
    // A missing description gives no system at all, so a caller has to check for null.
    EXPECT_EQ(fw::ParticleSystem::create("nowhere.plist"), nullptr);
    EXPECT_TRUE(log.mentions("nowhere.plist"));
}

}  // namespace
}  // namespace fwtest
