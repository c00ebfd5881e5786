// The fixture of the map area's scene tests.
#include "MapAreaTest.h"

#include "config/XmlParser.h"
#include "engine/GameDataManager.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/Label.h"
#include "framework/ui/Text.h"
#include "profile/User.h"
#include "scenes/map/GuideManager.h"
#include "support/BuiltAssets.h"

namespace fwtest {

// Puts up a software renderer of 1334 by 750 with the built assets and chapters loaded, so the
// scene tests run without a window. Its helpers act on whatever renderer and engine data are
// current, so they count on SetUp having run first.
void MapAreaTest::SetUp() {
    FrameworkTest::SetUp();
    fw::RendererOptions options;
    options.designSize = fw::Size(1334, 750);
    options.pixelWidth = 1334;
    options.pixelHeight = 750;
    fw::Renderer::install(fw::Renderer::create("software", options));
    fw::SceneRenderer::install();
    useBuiltAssets();
    XmlParser::createWithFile("chapter.xml");
    // A player past the guide; the guide's own step is tested where it is wanted.
    User::Instance()->guideIndex = GuideManager::kGuideOverIndex;
}

ChapterData* MapAreaTest::chapter(int sid) {
    // Sids count from one: sid 1 reads index 0, while sid 0 would wrap to a huge index and make
    // at() throw. The list keeps ownership of the chapter.
    return GameDataManager::getInstance()->chapterList.at(static_cast<size_t>(sid - 1)).get();
}

void MapAreaTest::press(fw::Node* node) {
    // A null node ends only this helper; the calling test runs on after the failure.
    ASSERT_NE(node, nullptr);
    const fw::Size& size = node->getContentSize();
    tap(node->convertToWorldSpace(fw::Vec2(size.width / 2, size.height / 2)));
}

std::string MapAreaTest::textOf(fw::Node* node) {
    if (auto* text = dynamic_cast<fw::ui::Text*>(node)) return text->getString();
    if (auto* label = dynamic_cast<fw::Label*>(node)) return label->getString();
    return "<none>";
}

bool MapAreaTest::shoot(const std::string& file) {
    fw::Image frame;
    return fw::Renderer::current().capture(frame) && frame.savePng(file);
}

}  // namespace fwtest
