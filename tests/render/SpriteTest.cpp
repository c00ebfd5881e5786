// Sprites: whole pictures, sheet frames (trimmed, stored turned), re-initialisation, missing files,
// pictures decoded ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "RenderTest.h"
#include "WarningLog.h"
#include "framework/base/Log.h"
#include "framework/resources/Animation.h"
#include "framework/resources/AnimationCache.h"
#include "framework/resources/ResourcePreload.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"

namespace fwtest {
namespace {

constexpr fw::Color4B kRed{255, 0, 0, 255};
constexpr fw::Color4B kGreen{0, 255, 0, 255};
constexpr fw::Color4B kBlue{0, 0, 255, 255};
constexpr fw::Color4B kClear{0x0d, 0x3b, 0x66, 255};

// A 30 x 20 sheet: frame "plain" is the red 10 x 10 block at (0,0); frame "turned" is a picture
// of 8 x 4 (left half green, right half blue), stored turned a quarter clockwise at (10,0) so
// that it takes 4 x 8 pixels; it was trimmed from a 12 x 8 source, offset (1, -1).
class SpriteTest : public RenderTest {
protected:
    void writeSheet() {
        fw::Image sheet(30, 20);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x)
                sheet.setPixel(x, y, kRed);
        }
        // Turned clockwise: the picture's left column becomes the stored top row.
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 4; ++x)
                sheet.setPixel(10 + x, y, y < 4 ? kGreen : kBlue);
        }
        writeImage("sheet.png", sheet);
        writeText("sheet.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>plain</key><dict><key>frame</key><string>{{0,0},{10,10}}</string>
   <key>offset</key><string>{0,0}</string><key>rotated</key><false/>
   <key>sourceSize</key><string>{10,10}</string></dict>
  <key>turned</key><dict><key>frame</key><string>{{10,0},{8,4}}</string>
   <key>offset</key><string>{1,-1}</string><key>rotated</key><true/>
   <key>sourceSize</key><string>{12,8}</string></dict>
 </dict>
 <key>metadata</key><dict><key>format</key><integer>2</integer>
  <key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)");
    }

    fw::Scene* scene = nullptr;
    void SetUp() override {
        RenderTest::SetUp();
        scene = fw::Scene::create();
        runScene(scene);
    }
};

TEST_F(SpriteTest, WholePictureIsDrawnCentredOnItsPositionAndTinted) {
    writePicture("red.png", 40, 20, kRed);
    fw::Sprite* sprite = fw::Sprite::create("red.png");
    ASSERT_EQ(sprite->getContentSize(), fw::Size(40, 20));
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    fw::Image frame = drawRunningScene();
    EXPECT_TRUE(near(pixelAt(frame, 81, 91), kRed));
    EXPECT_TRUE(near(pixelAt(frame, 118, 108), kRed));
    EXPECT_TRUE(near(pixelAt(frame, 122, 100), kClear));
    EXPECT_TRUE(near(pixelAt(frame, 100, 112), kClear));

    sprite->setColor({0, 0, 0});
    frame = drawRunningScene();
    EXPECT_TRUE(near(pixelAt(frame, 100, 100), {0, 0, 0, 255}));
}

TEST_F(SpriteTest, TurnedTrimmedFrameShowsUprightAtItsTrimOffset) {
    writeSheet();
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    fw::Sprite* sprite = fw::Sprite::createWithSpriteFrameName("turned");
    ASSERT_NE(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), fw::Size(12, 8));
    // The kept 8 x 4 part sits at ((12-8)/2 + 1, (8-4)/2 - 1) = (3, 1) inside the 12 x 8 source.
    EXPECT_EQ(sprite->getDrawnRect(), fw::Rect(3, 1, 8, 4));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(200, 200);
    sprite->setScale(10);
    scene->addChild(sprite);
    const fw::Image frame = drawRunningScene();
    // Left half green, right half blue, upright: x 230..270 green, 270..310 blue, y 210..250.
    EXPECT_TRUE(near(pixelAt(frame, 240, 230), kGreen));
    EXPECT_TRUE(near(pixelAt(frame, 300, 230), kBlue));
    EXPECT_TRUE(near(pixelAt(frame, 225, 230), kClear));
    EXPECT_TRUE(near(pixelAt(frame, 240, 255), kClear));

    sprite->setFlippedX(true);
    const fw::Image mirrored = drawRunningScene();
    EXPECT_TRUE(near(pixelAt(mirrored, 240, 230), kBlue));
    EXPECT_TRUE(near(pixelAt(mirrored, 300, 230), kGreen));
}

TEST_F(SpriteTest, SetFrameAndReinitialiseFromAnotherFile) {
    writeSheet();
    writePicture("blue.png", 6, 6, kBlue);
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    fw::Sprite* sprite = fw::Sprite::createWithSpriteFrameName("plain");
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    EXPECT_TRUE(near(pixelAt(drawRunningScene(), 50, 50), kRed));

    EXPECT_EQ(sprite->describePicture(), "plain");
    // As frame animations do.
    sprite->setDisplayFrame(fw::SpriteFrameCache::getInstance()->findSpriteFrame("turned"));
    EXPECT_EQ(sprite->getContentSize(), fw::Size(12, 8));
    EXPECT_EQ(sprite->describePicture(), "turned");
    EXPECT_TRUE(sprite->initWithFile("blue.png"));
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), fw::Size(6, 6));
    EXPECT_NE(sprite->describePicture().find("blue.png"), std::string::npos);
    EXPECT_TRUE(near(pixelAt(drawRunningScene(), 50, 50), kBlue));
}

TEST_F(SpriteTest, MissingPictureFrameOrSheetIsWarnedAndDrawsNothing) {
    WarningLog log;
    fw::Sprite* fromFile = fw::Sprite::create("nowhere.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), fw::Size());
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("nosheet.plist");
    fw::Sprite* fromFrame = fw::Sprite::createWithSpriteFrameName("nothing.png");
    ASSERT_NE(fromFrame, nullptr);
    scene->addChild(fromFile);
    scene->addChild(fromFrame);
    EXPECT_TRUE(near(pixelAt(drawRunningScene(), 0, 0), kClear));
    EXPECT_TRUE(log.mentions("nowhere.png"));
    EXPECT_TRUE(log.mentions("nosheet.plist"));
    EXPECT_TRUE(log.mentions("nothing.png"));
}

TEST_F(SpriteTest, RemovedTextureIsFreedOnceNoSpriteHoldsIt) {
    writePicture("red.png", 8, 8, kRed);
    auto& renderer = fw::Renderer::current();
    const size_t before = renderer.liveTextureCount();
    fw::Sprite* sprite = fw::Sprite::create("red.png");
    scene->addChild(sprite);
    EXPECT_EQ(renderer.liveTextureCount(), before + 1);
    fw::TextureCache::getInstance()->removeTextureForKey("red.png");
    EXPECT_EQ(fw::TextureCache::getInstance()->getTextureForKey("red.png"), nullptr);
    EXPECT_EQ(renderer.liveTextureCount(), before + 1) << "the sprite still shows it";
    sprite->removeFromParent();
    stepFrames(1);
    EXPECT_EQ(renderer.liveTextureCount(), before);
}

TEST_F(SpriteTest, PreloadedPicturesAreDecodedAheadAndComeBackWithoutBeingDecodedAgain) {
    writePicture("red.png", 8, 8, kRed);
    writePicture("green.png", 8, 8, kGreen);
    WarningLog log;
    fw::RefPtr<fw::ResourcePreload> preload =
        fw::ResourcePreload::create({"red.png", "green.png", "gone.png"});
    EXPECT_TRUE(log.mentions("gone.png"));
    for (int frame = 0; frame < 5000 && !preload->isDone(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stepFrames(1);
    }
    ASSERT_TRUE(preload->isDone());
    auto* cache = fw::TextureCache::getInstance();
    ASSERT_NE(cache->getTextureForKey("green.png"), nullptr);

    // The cache lets go (as a celebration does when it ends); the picture on disk changes.
    fw::Texture2D* red = cache->getTextureForKey("red.png");
    ASSERT_NE(red, nullptr);
    cache->removeTextureForKey("red.png");
    writePicture("red.png", 8, 8, kBlue);
    fw::Sprite* sprite = fw::Sprite::create("red.png");
    EXPECT_EQ(sprite->getTexture(), red);
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    EXPECT_TRUE(near(pixelAt(drawRunningScene(), 100, 100), kRed)) << "not decoded again";

    writePicture("blue.png", 8, 8, kBlue);
    fw::RefPtr<fw::ResourcePreload> waited = fw::ResourcePreload::create({"green.png", "blue.png"});
    waited->finishNow();
    EXPECT_TRUE(waited->isDone());
    EXPECT_NE(cache->getTextureForKey("blue.png"), nullptr);
}

// No frame makes more than its share of textures: a frame makes pictures up to the pixel budget
// together, or one bigger picture alone, so that no frame takes a whole preload at once.
TEST_F(SpriteTest, PreloadedPicturesBecomeTexturesABudgetOfPixelsAFrame) {
    const std::vector<std::pair<std::string, int>> pictures = {
        {"big_a.png", 600}, {"big_b.png", 512}, {"small_a.png", 16}, {"small_b.png", 16}};
    std::vector<std::string> names;
    for (const auto& [name, side] : pictures) {
        writePicture(name, side, side, kRed);
        names.push_back(name);
    }
    fw::RefPtr<fw::ResourcePreload> preload = fw::ResourcePreload::create(names);
    auto* cache = fw::TextureCache::getInstance();
    std::vector<bool> made(pictures.size(), false);
    for (int frame = 0; frame < 5000 && !preload->isDone(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stepFrames(1);
        size_t pixels = 0, count = 0;
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (made[i] || cache->getTextureForKey(pictures[i].first) == nullptr) continue;
            made[i] = true;
            pixels += static_cast<size_t>(pictures[i].second) * pictures[i].second;
            ++count;
        }
        EXPECT_TRUE(count <= 1 || pixels <= fw::ResourcePreload::kPixelsPerFrame)
            << count << " pictures, " << pixels << " pixels in frame " << frame;
    }
    EXPECT_TRUE(preload->isDone());
    EXPECT_EQ(std::count(made.begin(), made.end(), true), 4);
}

// A picture larger than a frame's share goes to its texture in bands of rows over several frames
// (800 x 700 = 560,000 pixels: rows 0-326, 327-653, 654-699), is in the cache only once whole,
// and shows every band in its place.
TEST_F(SpriteTest, APictureLargerThanAFramesShareIsSentInBandsAndCachedWhole) {
    fw::Image picture(800, 700);
    for (int y = 0; y < 700; ++y) {
        for (int x = 0; x < 800; ++x)
            picture.setPixel(x, y, y < 350 ? kRed : (y < 680 ? kBlue : kGreen));
    }
    writeImage("tall.png", picture);
    fw::Renderer& renderer = fw::Renderer::current();
    auto* cache = fw::TextureCache::getInstance();
    const size_t texturesBefore = renderer.liveTextureCount();
    fw::RefPtr<fw::ResourcePreload> preload = fw::ResourcePreload::create({"tall.png"});
    int framesUnderWay = 0;
    for (int frame = 0; frame < 5000 && !preload->isDone(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stepFrames(1);
        const bool made = renderer.liveTextureCount() > texturesBefore;
        if (made && cache->getTextureForKey("tall.png") == nullptr) ++framesUnderWay;
    }
    ASSERT_TRUE(preload->isDone());
    EXPECT_EQ(framesUnderWay, 2) << "three bands: the texture is whole after the third";
    const size_t decodes = cache->getDecodeCount();
    fw::Sprite* sprite = fw::Sprite::create("tall.png");
    sprite->setPosition(667, 375);
    scene->addChild(sprite);
    const fw::Image frame = drawRunningScene();
    EXPECT_EQ(cache->getDecodeCount(), decodes) << "not decoded again";
    EXPECT_TRUE(near(pixelAt(frame, 667, 375 + 340), kRed));    // row 10, first band
    EXPECT_TRUE(near(pixelAt(frame, 667, 375 + 10), kRed));     // row 340, second band
    EXPECT_TRUE(near(pixelAt(frame, 667, 375 - 10), kBlue));    // row 360, second band
    EXPECT_TRUE(near(pixelAt(frame, 667, 375 - 300), kBlue));   // row 650, second band
    EXPECT_TRUE(near(pixelAt(frame, 667, 375 - 340), kGreen));  // row 690, third band
}

// A screen built ahead of its frames has such a picture's texture made as the preload starts,
// while it is built: making it fills its whole size at once, the one cost no band can share.
TEST_F(SpriteTest, ALargePictureMadeNowHasItsTextureBeforeTheFramesThatSendItsBands) {
    writeImage("tall.png", fw::Image(800, 700, kBlue));
    fw::Renderer& renderer = fw::Renderer::current();
    const size_t texturesBefore = renderer.liveTextureCount();
    fw::RefPtr<fw::ResourcePreload> preload =
        fw::ResourcePreload::create({"tall.png"}, fw::ResourcePreload::LargeTextures::MadeNow);
    EXPECT_EQ(renderer.liveTextureCount(), texturesBefore + 1) << "made as the preload starts";
    int framesMakingTextures = 0;
    for (int frame = 0; frame < 5000 && !preload->isDone(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stepFrames(1);
        framesMakingTextures += renderer.liveTextureCount() != texturesBefore + 1;
    }
    ASSERT_TRUE(preload->isDone());
    EXPECT_EQ(framesMakingTextures, 0) << "the bands go into the texture made ahead";
    fw::Sprite* sprite = fw::Sprite::create("tall.png");
    sprite->setPosition(667, 375);
    scene->addChild(sprite);
    EXPECT_TRUE(near(pixelAt(drawRunningScene(), 667, 375 - 340), kBlue));  // the last band
}

// A picture whose file is no PNG (a photo in JPEG), or whose header gives a side longer than
// any picture of the game, gets no texture ahead: it is made when the picture arrives.
TEST_F(SpriteTest, APictureWithoutABelievablePngHeaderGetsItsTextureWhenItArrives) {
    ASSERT_TRUE(writeOtherFormat(OtherFormat::Jpeg, "wide.jpg", 800, 700, kBlue));
    writeImage("long.png", fw::Image(8193, 40, kBlue));
    fw::Renderer& renderer = fw::Renderer::current();
    for (const char* picture : {"wide.jpg", "long.png"}) {
        const size_t texturesBefore = renderer.liveTextureCount();
        fw::RefPtr<fw::ResourcePreload> preload =
            fw::ResourcePreload::create({picture}, fw::ResourcePreload::LargeTextures::MadeNow);
        EXPECT_EQ(renderer.liveTextureCount(), texturesBefore) << picture;
        preload->finishNow();
        EXPECT_NE(fw::TextureCache::getInstance()->getTextureForKey(picture), nullptr) << picture;
    }
}

// A scripted run goes on only once its preloads are in, so the frame a screen moves on at does
// not depend on how fast the workers were.
TEST_F(SpriteTest, APreloadCanFinishAsItIsCreated) {
    writePicture("red.png", 8, 8, kRed);
    fw::ResourcePreload::setDecodeBeforeGoingOn(true);
    fw::RefPtr<fw::ResourcePreload> preload = fw::ResourcePreload::create({"red.png"});
    fw::ResourcePreload::setDecodeBeforeGoingOn(false);
    EXPECT_TRUE(preload->isDone());
    EXPECT_NE(fw::TextureCache::getInstance()->getTextureForKey("red.png"), nullptr);
}

// Two screens draw from one sheet: the first to go must not take frames the other still looks
// up by name, even those nothing shows at that moment; the last to go takes them all.
TEST_F(SpriteTest, SheetFramesStayWhileAnyScreenUsesTheSheet) {
    writeSheet();
    auto* cache = fw::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("sheet.plist");
    cache->addSpriteFramesWithFile("sheet.plist");
    EXPECT_EQ(cache->getSheetUses("sheet.plist"), 2);
    EXPECT_EQ(cache->getSpriteFrameCount(), 2u);
    fw::SpriteFrame* made = fw::SpriteFrame::create(cache->findSpriteFrame("plain")->getTexture(),
                                                    fw::Rect(0, 0, 2, 2));
    cache->addSpriteFrame(made, "made");
    stepFrames(1);  // the frames' own autorelease ends with the frame
    cache->removeSpriteFramesFromFile("sheet.plist");
    cache->removeUnusedSpriteFrames();
    EXPECT_NE(cache->findSpriteFrame("turned"), nullptr) << "the other screen still uses it";
    EXPECT_EQ(cache->findSpriteFrame("made"), nullptr) << "a loose frame nothing holds goes";
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));
    cache->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache->findSpriteFrame("plain"), nullptr);
    EXPECT_EQ(cache->findSpriteFrame("turned"), nullptr);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));
    cache->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache->getSheetUses("sheet.plist"), 0);
}

TEST_F(SpriteTest, AnimationsAreBuiltFromSheetFramesAndKeptByName) {
    writeSheet();
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
    fw::Animation* animation = fw::Animation::create();
    animation->addSpriteFrameWithFileName("plain");
    animation->addSpriteFrameWithFileName("turned");
    animation->setDelayPerUnit(0.25f);
    fw::AnimationCache::getInstance()->addAnimation(animation, "wave");
    stepFrames(1);
    fw::Animation* found = fw::AnimationCache::getInstance()->getAnimation("wave");
    ASSERT_EQ(found, animation);
    ASSERT_EQ(found->getFrames().size(), 2u);
    EXPECT_EQ(found->getFrames()[1].get(),
              fw::SpriteFrameCache::getInstance()->findSpriteFrame("turned"));
    EXPECT_FLOAT_EQ(found->getDuration(), 0.5f);
    EXPECT_EQ(fw::AnimationCache::getInstance()->getAnimation("none"), nullptr);
}

// Two screens' sheets may give a frame of the same name; dropping one sheet leaves the name to
// the other, which is still loaded.
TEST_F(SpriteTest, NameSharedWithAnotherLoadedSheetSurvivesRemoval) {
    writeSheet();
    writeText("other.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>plain</key><dict><key>frame</key><string>{{0,0},{10,10}}</string>
   <key>offset</key><string>{0,0}</string><key>rotated</key><false/>
   <key>sourceSize</key><string>{10,10}</string></dict>
 </dict>
 <key>metadata</key><dict><key>format</key><integer>2</integer>
  <key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)");
    auto* cache = fw::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("sheet.plist");
    cache->addSpriteFramesWithFile("other.plist");
    cache->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_NE(cache->findSpriteFrame("plain"), nullptr);
    EXPECT_EQ(cache->findSpriteFrame("turned"), nullptr);
    cache->removeSpriteFramesFromFile("other.plist");
    EXPECT_EQ(cache->findSpriteFrame("plain"), nullptr);
}

}  // namespace
}  // namespace fwtest
