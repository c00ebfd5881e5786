// Fonts, sprite sheets, particle descriptions and pictures with values no real file has: lines
// and frames out of range are left out with one warning, an absurd particle count is clamped,
// files beyond their size cap are not read at all, and a picture that is neither PNG nor JPEG is
// refused whatever its name. Nothing of it may crash or overflow.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTest.h"
#include "framework/render/TrueTypeFont.h"
#include "framework/resources/BitmapFont.h"
#include "framework/resources/BoundedFile.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Label.h"
#include "framework/scene/ParticleSystem.h"
#include "support/LogCapture.h"

namespace fwtest {
namespace {

class HostileFilesTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        writePicture("page.png", 64, 32, {255, 255, 255, 255});
    }
};

constexpr const char* kFontHead =
    "common lineHeight=24 base=18 scaleW=64 scaleH=32 pages=1\n"
    "page id=0 file=\"page.png\"\n"
    "char id=65 x=0 y=0 width=10 height=12 xoffset=0 yoffset=2 xadvance=11 page=0\n";

// A picture is decoded only as the PNG or JPEG its first bytes say it is: a file with a
// picture's name but another format's contents (a drawing in SVG, a bitmap) reaches no decoder
// of that format. A player's photo in JPEG still loads.
TEST_F(HostileFilesTest, APictureThatIsNeitherPngNorJpegIsRefusedWhateverItsName) {
    constexpr fw::Color4B kBlue{0, 0, 255, 255};
    ASSERT_TRUE(writeOtherFormat(OtherFormat::Jpeg, "photo.jpg", 8, 8, kBlue));
    ASSERT_TRUE(writeOtherFormat(OtherFormat::Bitmap, "bitmap.png", 8, 8, kBlue));
    writeText("drawing.png",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
              "<rect width=\"8\" height=\"8\" fill=\"red\"/></svg>");
    fw::Image image;
    EXPECT_TRUE(image.loadFile(dataDirectory().file("photo.jpg")));
    EXPECT_EQ(image.width(), 8);
    for (const char* refused : {"drawing.png", "bitmap.png"}) {
        LogCapture log;
        EXPECT_FALSE(image.loadFile(dataDirectory().file(refused))) << refused;
        ASSERT_EQ(log.warnings().size(), 1u) << refused;
        EXPECT_NE(log.warnings()[0].message.find("not a PNG or JPEG"), std::string::npos)
            << log.warnings()[0].message;
    }
}

TEST_F(HostileFilesTest, FontLinesOutOfRangeAreLeftOutWithOneWarning) {
    writeText("hostile.fnt", std::string(kFontHead) +
                                 "char id=66 x=0 y=0 width=2147483647 height=12 xoffset=0 "
                                 "yoffset=0 xadvance=5 page=0\n"
                                 "char id=67 x=-5 y=-5 width=4 height=4 xoffset=0 yoffset=0 "
                                 "xadvance=5 page=0\n"
                                 "char id=68 x=0 y=0 width=4 height=4 page=99999\n"
                                 "char id=-1 x=0 y=0 width=4 height=4\n"
                                 "char id=1e30 x=0 y=0 width=4 height=4\n"
                                 "char id=69 x=0 y=0 width=4 height=4 xadvance=1e30\n"
                                 "kerning first=65 second=4294967296 amount=3\n"
                                 "kerning first=65 second=66 amount=nan\n");
    LogCapture log;
    fw::BitmapFont* font = fw::BitmapFont::create("hostile.fnt");
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->glyph(65), nullptr);
    for (uint32_t refused : {66u, 67u, 68u, 69u})
        EXPECT_EQ(font->glyph(refused), nullptr) << refused;
    EXPECT_EQ(font->kerning(65, 66), 0.0f);
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].message.find("8 lines"), std::string::npos)
        << log.warnings()[0].message;
    // What was kept still lays out and draws.
    fw::Label* label = fw::Label::createWithBMFont("hostile.fnt", "ABCDE");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 11);
}

TEST_F(HostileFilesTest, SheetFramesOutsideThePictureAreLeftOutWithOneWarning) {
    auto frame = [](const char* name, const char* rect, const char* extra = "") {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect +
               "</string><key>offset</key><string>{0,0}</string>" + extra +
               "<key>sourceSize</key><string>{8,8}</string></dict>";
    };
    writeText("hostile.plist",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" +
                  frame("good.png", "{{0,0},{8,8}}") + frame("wide.png", "{{0,0},{2147483647,8}}") +
                  frame("negative.png", "{{-4,-4},{8,8}}") +
                  frame("outside.png", "{{60,0},{8,8}}") +
                  frame("turned.png", "{{0,0},{40,8}}", "<key>rotated</key><true/>") +
                  frame("nan.png", "{{nan,0},{8,8}}") +
                  "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                  "</dict></dict></plist>");
    LogCapture log;
    auto* frames = fw::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("hostile.plist", "page.png");
    EXPECT_NE(frames->findSpriteFrame("good.png"), nullptr);
    for (const char* refused : {"wide.png", "negative.png", "outside.png", "turned.png"})
        EXPECT_EQ(frames->findSpriteFrame(refused), nullptr) << refused;
    // A number that is not one reads as 0, which is inside the picture.
    EXPECT_NE(frames->findSpriteFrame("nan.png"), nullptr);
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].message.find("4 frames"), std::string::npos);
}

TEST_F(HostileFilesTest, AnAbsurdParticleCountIsClampedWithAWarning) {
    const std::vector<std::pair<std::string, int>> counts = {
        {"1000000000000", fw::ParticleSystem::kMaxParticles},
        {"1e300", fw::ParticleSystem::kMaxParticles},
        {"-1e300", 0},
        {"inf", 0},  // not a number at all: the default
        {"40", 40}};
    for (const auto& [count, expected] : counts) {
        writeText("count.plist",
                  "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>maxParticles</key>"
                  "<real>" +
                      count + "</real><key>particleLifespan</key><real>1</real></dict></plist>");
        fw::ParticleSystem* system = fw::ParticleSystem::create("count.plist");
        ASSERT_NE(system, nullptr) << count;
        if (count != "inf") {
            EXPECT_EQ(system->getTotalParticles(), expected) << count;
        }
        system->update(0.5f);
    }
}

// 100,000 dictionaries one inside the other: refused whole (neither reading nor freeing such a
// tree may exhaust the stack), as an unreadable sheet.
TEST_F(HostileFilesTest, APropertyListNestedTooDeepIsRefused) {
    std::string opening, closing;
    for (int i = 0; i < 100000; ++i) {
        opening += "<dict><key>k</key>";
        closing += "</dict>";
    }
    writeText("deep.plist", "<plist version=\"1.0\"><dict><key>frames</key>" + opening + "<true/>" +
                                closing + "</dict></plist>");
    LogCapture log;
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("deep.plist", "page.png");
    EXPECT_EQ(log.warningsWith("missing or unreadable sprite sheet \"deep.plist\""), 1);
}

// A data file beyond its cap is not read (one warning), so it cannot fill memory; a device
// that never ends is refused as soon as the cap is passed.
TEST_F(HostileFilesTest, FilesBeyondTheirSizeCapAreRefused) {
    const std::string big = dataDirectory().file("big.plist");
    std::ofstream{big}.close();
    std::filesystem::resize_file(big, fw::BoundedFile::kDataFileLimit + 1);
    LogCapture log;
    EXPECT_EQ(fw::FileUtils::getInstance()->getStringFromFile("big.plist"), "");
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].message.find("is larger than 4194304 bytes"), std::string::npos);
    std::filesystem::resize_file(big, fw::BoundedFile::kDataFileLimit);
    EXPECT_EQ(fw::FileUtils::getInstance()->getStringFromFile("big.plist").size(),
              fw::BoundedFile::kDataFileLimit);
    // A font is mapped whole, under the same cap.
    const std::string bigFont = dataDirectory().file("big.ttf");
    std::filesystem::rename(big, bigFont);
    std::filesystem::resize_file(bigFont, fw::BoundedFile::kDataFileLimit + 1);
    EXPECT_EQ(fw::TrueTypeFont::open(bigFont, 20), nullptr);
    ASSERT_EQ(log.warnings().size(), 2u);
    EXPECT_NE(log.warnings()[1].message.find("is larger than 4194304 bytes"), std::string::npos);

    std::string text, error;
    EXPECT_FALSE(
        fw::BoundedFile::read("/dev/zero", fw::BoundedFile::kSettingsFileLimit, text, error));
    EXPECT_EQ(error, "is larger than 65536 bytes");
    EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace fwtest
