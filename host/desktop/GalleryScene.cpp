// The gallery scene.
#include "GalleryScene.h"

#include "GalleryArt.h"
#include "GalleryExhibit.h"
#include "framework/base/Director.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/Label.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Scene.h"

namespace tidewick {
namespace {

constexpr fw::Color4B kTeal{0x1b, 0x8a, 0x9a, 255};
constexpr fw::Color4B kSand{0xf4, 0xd5, 0x8d, 255};
constexpr fw::Color4B kFoam{0xfd, 0xfc, 0xdc, 255};
constexpr fw::Color4B kNavy{0x0d, 0x3b, 0x66, 255};
// Partly transparent, so the teal shows through. The opaque kPanel of the node exhibits imitates
// the mix: red is 27 * 145/255 + 13 * 110/255, about 21 (0x15). Change them together.
constexpr fw::Color4B kPanel{0x0d, 0x3b, 0x66, 110};
constexpr float kCaptionHeight = 30;

fw::Node* makeCell(const GalleryExhibit& exhibit) {
    const fw::Size cell(GalleryScene::kCellWidth - 10, GalleryScene::kCellHeight - 10);
    fw::LayerColor* panel = fw::LayerColor::create(kPanel, cell.width, cell.height);
    fw::Label* caption = fw::Label::createWithTTF(exhibit.caption, GalleryArt::boldFont(), 18);
    caption->setTextColor(kFoam);
    caption->setPosition(cell.width / 2, kCaptionHeight / 2);
    panel->addChild(caption);
    // A builder may return null; the cell then shows its caption alone. Content gets the height
    // above the caption strip, 190 - 30 = 160.
    if (fw::Node* content = exhibit.build(fw::Size(cell.width, cell.height - kCaptionHeight))) {
        // Added to the position the builder left, so an offset of its own survives.
        content->setPosition(content->getPosition() + fw::Vec2(0, kCaptionHeight));
        panel->addChild(content);
    }
    return panel;
}

void addBackdrop(fw::Scene* scene) {
    const fw::Size size = fw::Director::getInstance()->getWinSize();
    // Added first, so that everything else lies over it.
    scene->addChild(fw::LayerColor::create(kTeal, size.width, size.height));
    scene->addChild(fw::LayerColor::create(kSand, size.width, 14));
    fw::Label* title = fw::Label::createWithTTF("Tidewick Bingo \xe2\x80\x94 node gallery",
                                                GalleryArt::boldFont(), 40);
    title->setTextColor(kFoam);
    title->enableOutline(kNavy, 3);
    title->setPosition(size.width / 2, size.height - 52);
    scene->addChild(title);
}

}  // namespace

fw::Vec2 GalleryScene::cellOrigin(int column, int row) {
    // Rows count down but y grows upward, so the row is flipped: row 0 starts at y 20 + 2 * 200 =
    // 420, row 2 at y 20.
    return fw::Vec2(kLeft + column * kCellWidth, kBottom + (kRows - 1 - row) * kCellHeight);
}

fw::Scene* GalleryScene::create(const std::string& artFolder) {
    // The order matters: the sheet is found through this search path, and the builders need its
    // frames.
    fw::FileUtils::getInstance()->addSearchPath(artFolder, true);
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gallery_sheet.plist");
    fw::Scene* scene = fw::Scene::create();
    addBackdrop(scene);
    std::vector<GalleryExhibit> exhibits = nodeExhibits();
    for (auto& exhibit : widgetExhibits())
        exhibits.push_back(std::move(exhibit));
    // Exhibits beyond the fifteen cells are left out. Number 7, for example, lands in column 2,
    // row 1, at (547, 225) with the margin of 5, half of what makeCell takes off.
    for (size_t i = 0; i < exhibits.size() && i < kColumns * kRows; ++i) {
        fw::Node* cell = makeCell(exhibits[i]);
        cell->setPosition(
            cellOrigin(static_cast<int>(i % kColumns), static_cast<int>(i / kColumns)) +
            fw::Vec2(5, 5));
        scene->addChild(cell);
    }
    return scene;
}

}  // namespace tidewick
