// Checks the pictures, sheets and fonts the asset build makes against the framework's own
// readers: the sheet's frames keep their pictures' sizes, every bitmap font has the characters
// its source table asks for, and every font name of the alias table opens and measures text.
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "framework/base/Log.h"
#include "framework/render/Renderer.h"
#include "framework/render/TrueTypeFont.h"
#include "framework/resources/BitmapFont.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/Label.h"
#include "support/FrameworkTest.h"

namespace fwtest {
namespace {

// Parses with exceptions switched off, so a missing or malformed table comes back as a discarded
// value instead of throwing. Each test therefore asserts is_object() before it indexes the result.
nlohmann::json sourceTable(const std::string& relativePath) {
    std::ifstream in(std::string(TIDEWICK_SOURCE_DIR) + "/assets/" + relativePath);
    return nlohmann::json::parse(in, nullptr, false);
}

// The expected names and sizes come from the tables in the source tree, while the pictures and
// fonts under test come from the build tree, so the assets must be built before these tests run.
class GeneratedPicturesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        fw::Renderer::install(fw::Renderer::create("software", fw::RendererOptions()));
        auto* files = fw::FileUtils::getInstance();
        files->setDefaultResourceRoot(std::string(TIDEWICK_BINARY_DIR) + "/res");
        files->addSearchPath("res/", true);
        // Taken last, so warnings logged during the set-up are not charged to the test.
        warningsBefore = fw::Log::warningCount();
    }
    int newWarnings() const { return fw::Log::warningCount() - warningsBefore; }

    int warningsBefore = 0;
};

TEST_F(GeneratedPicturesTest, SheetFramesKeepTheSizesOfTheirPictures) {
    const nlohmann::json sheet = sourceTable("sheets/ui_widgets.sheet.json");
    ASSERT_TRUE(sheet.is_object());
    auto* frames = fw::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("ui_widgets.plist");
    for (const auto& name : sheet["frames"]) {
        // The sheet table lists bare names; both the frame in the sheet and the single picture are
        // looked up with the extension added.
        const std::string frameName = name.get<std::string>() + ".png";
        fw::SpriteFrame* frame = frames->findSpriteFrame(frameName);
        ASSERT_NE(frame, nullptr) << frameName;
        fw::Texture2D* picture = fw::TextureCache::getInstance()->addImage(frameName);
        ASSERT_NE(picture, nullptr) << frameName;
        EXPECT_EQ(frame->getOriginalSize(), picture->getContentSize()) << frameName;
        // The frame's rectangle may be narrower than the picture, but its original size must still
        // match exactly.
        EXPECT_LE(frame->getRect().size.width, picture->getContentSize().width) << frameName;
    }
    // Every listed name was found above, so an equal count also shows that the cache holds no
    // frame the table does not list.
    EXPECT_EQ(frames->getSpriteFrameCount(), sheet["frames"].size());
    EXPECT_EQ(newWarnings(), 0);
}

TEST_F(GeneratedPicturesTest, BitmapFontsHoldEveryCharacterTheyAreMadeFor) {
    const nlohmann::json table = sourceTable("fonts/bitmap.json");
    ASSERT_TRUE(table.is_object());
    for (const auto& [file, style] : table["fonts"].items()) {
        fw::BitmapFont* font = fw::BitmapFont::create(file);
        ASSERT_NE(font, nullptr) << file;
        EXPECT_GT(font->getLineHeight(), style["size"].get<float>()) << file;
        for (char c : style["chars"].get<std::string>()) {
            // Plain char may be signed: without the cast a byte such as 0xE9 would be passed as
            // -23 instead of 233. The loop goes byte by byte, so each character in the table has
            // to be a single byte.
            const fw::BitmapFont::Glyph* glyph = font->glyph(static_cast<unsigned char>(c));
            ASSERT_NE(glyph, nullptr) << file << " lacks '" << c << "'";
            // With an advance of zero the next character would be drawn on top of this one.
            EXPECT_GT(glyph->xAdvance, 0) << file << " '" << c << "'";
        }
    }
    EXPECT_EQ(newWarnings(), 0);
}

TEST_F(GeneratedPicturesTest, EveryFontNameOfTheAliasTableOpensAndMeasures) {
    const nlohmann::json table = sourceTable("fonts/aliases.json");
    ASSERT_TRUE(table.is_object());
    // Only the key, the name that is asked for, is tested; the value is bound because a structured
    // binding has to name both parts.
    for (const auto& [askedFor, freeFont] : table["aliases"].items()) {
        const std::string path = fw::FileUtils::getInstance()->fullPathForFilename(askedFor);
        ASSERT_FALSE(path.empty()) << askedFor;
        fw::TrueTypeFont* font = fw::TrueTypeFont::open(path, 40);
        ASSERT_NE(font, nullptr) << askedFor;
        // At size 40 the six characters together must come out wider than 40, which a font that
        // measures nothing would fail.
        EXPECT_GT(font->measure("LV. 70"), 40) << askedFor;
        // The label is given the asked-for name and not the resolved path, so it has to find the
        // font by itself.
        fw::Label* label = fw::Label::createWithTTF("x123", askedFor, 52);
        EXPECT_GT(label->getContentSize().width, 0) << askedFor;
    }
    EXPECT_EQ(newWarnings(), 0);
}

}  // namespace
}  // namespace fwtest
