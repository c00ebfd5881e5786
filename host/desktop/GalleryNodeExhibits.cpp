// The gallery's exhibits of the framework's node kinds, one builder each.
#include <cmath>

#include "GalleryArt.h"
#include "GalleryExhibit.h"
#include "framework/base/Log.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/scene/ClippingNode.h"
#include "framework/scene/GridNode.h"
#include "framework/scene/Label.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Menu.h"
#include "framework/scene/MenuItemImage.h"
#include "framework/scene/ParticleBatchNode.h"
#include "framework/scene/ParticleSystem.h"
#include "framework/scene/ProgressTimer.h"
#include "framework/scene/Sprite.h"
#include "framework/scene/TransitionFadeTR.h"

namespace tidewick {
namespace {

// Each colour is red, green, blue and alpha in that order. Alpha is full here, so the exhibit that
// wants a see-through layer sets its opacity on the node.
constexpr fw::Color4B kSand{0xf4, 0xd5, 0x8d, 255};
constexpr fw::Color4B kCoral{0xee, 0x6c, 0x4d, 255};
constexpr fw::Color4B kFoam{0xfd, 0xfc, 0xdc, 255};
constexpr fw::Color4B kNavy{0x0d, 0x3b, 0x66, 255};
constexpr fw::Color4B kWhite{255, 255, 255, 255};
// The cells' backdrop as it shows over the teal sea.
constexpr fw::Color4B kPanel{0x15, 0x67, 0x80, 255};

// Gives each builder below a root of the cell's size. Positions inside it count from the cell's
// lower left corner, and the cells of GalleryScene give builders 240 by 160 to draw in.
fw::Node* container(const fw::Size& cell) {
    fw::Node* node = fw::Node::create();
    node->setContentSize(cell);
    return node;
}

// Sets the position in the parent's own coordinates before adding. The child is used at once, so
// it must not be null.
fw::Node* at(fw::Node* parent, fw::Node* child, float x, float y) {
    child->setPosition(x, y);
    parent->addChild(child);
    return child;
}

// Shows one picture twice for comparison: as stored, 50 left of the centre, and with a colour, a
// turn and a smaller scale, 60 right of it.
fw::Node* spriteExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    at(node, fw::Sprite::create("gallery_ball_blue.png"), cell.width / 2 - 50, cell.height / 2);
    fw::Sprite* tinted = fw::Sprite::create("gallery_ball_blue.png");
    tinted->setColor({0x7c, 0xd9, 0x6b});
    tinted->setRotation(30);
    tinted->setScale(0.7f);
    at(node, tinted, cell.width / 2 + 60, cell.height / 2);
    return node;
}

// These names are looked up as sprite frames, not as files, so the sheet must be in the
// SpriteFrameCache before this runs. GalleryScene::create loads it before it calls any builder.
fw::Node* sheetExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    at(node, fw::Sprite::createWithSpriteFrameName("ball_coral.png"), cell.width / 2 - 55,
       cell.height / 2);
    // Stored trimmed and turned in the sheet; shown upright at its untrimmed size.
    at(node, fw::Sprite::createWithSpriteFrameName("star.png"), cell.width / 2 + 55,
       cell.height / 2);
    return node;
}

fw::Node* trueTypeExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    fw::Label* big = fw::Label::createWithTTF("BINGO!", GalleryArt::boldFont(), 50);
    big->setTextColor(kCoral);
    big->enableOutline(kWhite, 3);
    // The two labels sit 40 in from the top and the bottom: in a cell 160 high, at y 120 and y 40.
    at(node, big, cell.width / 2, cell.height - 40);
    fw::Label* boxed = fw::Label::createWithTTF(
        "Fixed box, centred and wrapped", GalleryArt::regularFont(), 18, fw::Size(200, 60),
        fw::TextHAlignment::CENTER, fw::TextVAlignment::CENTER);
    boxed->setTextColor(kFoam);
    at(node, boxed, cell.width / 2, 40);
    return node;
}

fw::Node* bitmapFontExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    at(node, fw::Label::createWithBMFont("gallery_font.fnt", "B-12 N-45"), cell.width / 2,
       cell.height - 45);
    // Right alignment only shows in a text of several lines with different widths, hence the line
    // break before the shorter second line.
    fw::Label* right =
        fw::Label::createWithBMFont("gallery_font.fnt", "+300\nXP", fw::TextHAlignment::RIGHT);
    right->setScale(0.7f);
    at(node, right, cell.width / 2, 45);
    return node;
}

fw::Node* colourLayerExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    // A layer is placed by its lower left corner, unlike the sprites, so half its size is taken
    // off to centre it. In a 240 by 160 cell the sand layer starts at (30, 20) and the coral one
    // at (80, 40).
    at(node, fw::LayerColor::create(kSand, 180, 120), cell.width / 2 - 90, cell.height / 2 - 60);
    fw::LayerColor* coral = fw::LayerColor::create(kCoral, 80, 80);
    // Below full opacity, so the sand layer added before it shines through.
    coral->setOpacity(200);
    at(node, coral, cell.width / 2 - 40, cell.height / 2 - 40);
    return node;
}

fw::Node* progressExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    const float percents[] = {100, 65, 20};
    for (int i = 0; i < 3; ++i) {
        // Rows go down from the top, 45 apart: in a cell 160 high they lie at y 125, 80 and 35.
        const float y = cell.height - 35 - 45 * i;
        // The back goes in before the bar at the same spot, so it lies underneath and shows where
        // the bar is not filled.
        at(node, fw::Sprite::create("gallery_bar_back.png"), cell.width / 2, y);
        fw::ProgressTimer* bar = fw::ProgressTimer::create(fw::Sprite::create("gallery_bar.png"));
        bar->setPercentage(percents[i]);
        at(node, bar, cell.width / 2, y);
    }
    return node;
}

fw::Node* clippingExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    // The stencil is handed to the clipping node and not added as a child: it shapes what is seen
    // and is not drawn as a picture of its own.
    fw::Sprite* stencil = fw::Sprite::create("gallery_shell.png");
    fw::ClippingNode* clip = fw::ClippingNode::create(stencil);
    // The shell's transparent margin is cut away: only pixels above half alpha count.
    clip->setAlphaThreshold(0.5f);
    // Neither stencil nor stripes gets a position, so both stay at the clipping node's origin, and
    // placing that node in the cell's middle moves them together.
    clip->addChild(fw::Sprite::create("gallery_stripes.png"));
    at(node, clip, cell.width / 2, cell.height / 2);
    return node;
}

fw::Node* invertedClippingExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    fw::LayerColor* hole = fw::LayerColor::create(kWhite, 70, 50);
    // Minus half of 70 by 50: this puts the middle of the rectangle on the clipping node's origin,
    // where the stripes are placed.
    hole->setPosition(-35, -25);
    fw::ClippingNode* clip = fw::ClippingNode::create(hole);
    // Inverted, the stencil marks what to leave out: the stripes show around the rectangle and not
    // inside it.
    clip->setInverted(true);
    clip->addChild(fw::Sprite::create("gallery_stripes.png"));
    at(node, clip, cell.width / 2, cell.height / 2);
    return node;
}

fw::Node* menuExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    // Shared by the three items, which the logged tag tells apart. The cast is not checked at run
    // time, so use this callback only where the sender is a node.
    auto report = [](fw::Ref* item) {
        fw::Log::info("gallery",
                      "menu item " + std::to_string(static_cast<fw::Node*>(item)->getTag()));
    };
    fw::MenuItemImage* play =
        fw::MenuItemImage::create("gallery_button.png", "gallery_button_pressed.png", report);
    fw::Label* caption = fw::Label::createWithTTF("Play", GalleryArt::boldFont(), 26);
    caption->setTextColor(kFoam);
    // In the button's own coordinates: as a child of the button, the caption follows it when the
    // button is placed below.
    caption->setPosition(100, 32);
    play->addChild(caption, 1);
    play->setPosition(0, 40);
    play->setTag(1);
    fw::MenuItemSprite* teal =
        fw::MenuItemSprite::create(fw::Sprite::create("gallery_button_teal.png"),
                                   fw::Sprite::create("gallery_button.png"), report);
    teal->setScale(0.6f);
    teal->setPosition(-40, -35);
    teal->setTag(2);
    // A plain item has no picture to take a size from, so its touch area is set by hand.
    fw::MenuItem* touchArea = fw::MenuItem::create(report);
    touchArea->setContentSize(fw::Size(60, 40));
    touchArea->setPosition(70, -35);
    touchArea->setTag(3);
    fw::Menu* menu = fw::Menu::create(play, teal, touchArea);
    // Item positions count from the menu's, so placing the menu in the cell's middle centres the
    // whole group.
    at(node, menu, cell.width / 2, cell.height / 2);
    fw::Label* note = fw::Label::createWithTTF("(touch)", GalleryArt::regularFont(), 14);
    note->setTextColor(kFoam);
    // Same spot as the third item: the menu's centre plus that item's (70, -35). Move both
    // together, as this label is all that marks the invisible area.
    at(node, note, cell.width / 2 + 70, cell.height / 2 - 35);
    return node;
}

fw::Node* particleExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    fw::ParticleBatchNode* batch = fw::ParticleBatchNode::create("gallery_bubble.png");
    fw::ParticleSystem* bubbles = fw::ParticleSystem::create("gallery_bubbles.plist");
    // If either one could not be made, the cell stays empty under its caption and the rest of the
    // gallery is still built.
    if (batch == nullptr || bubbles == nullptr) return node;
    bubbles->setPosition(cell.width / 2, 15);
    batch->addChild(bubbles);
    // Bubbles that rise past the cell's top are cut off there.
    fw::ClippingNode* tank =
        fw::ClippingNode::create(fw::LayerColor::create(kWhite, cell.width, cell.height));
    tank->addChild(batch);
    node->addChild(tank);
    // The bubbles rise for a few seconds; a touch on the cell sends them up again.
    fw::MenuItem* again = fw::MenuItem::create([bubbles](fw::Ref*) { bubbles->resetSystem(); });
    // The item has the cell's size, and its anchor and the menu's position are both at the lower
    // left corner, so the touch area covers exactly the cell. The callback holds a plain pointer
    // to the bubbles, which must live as long as the item; both hang under the same node.
    again->setContentSize(cell);
    again->setAnchorPoint({0, 0});
    fw::Menu* menu = fw::Menu::create(again);
    menu->setPosition(0, 0);
    node->addChild(menu);
    return node;
}

// A grid node: the cell drawn through tiles shrunk in a ripple from the centre.
fw::Node* gridExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    fw::GridNode* grid = fw::GridNode::create(8, 6);
    grid->setContentSize(cell);
    grid->setTileScale([](int column, int row) {
        // Columns run 0 to 7 and rows 0 to 5, so (3.5, 2.5) is the middle of the grid. The scale
        // swings between 0.1 and 1, so no tile vanishes or overlaps its neighbour. Tile (3, 2) has
        // d of about 0.71 and scale 0.82; the corner (0, 0) has d of about 4.3 and scale 0.9.
        const float d = std::hypot(column - 3.5f, row - 2.5f);
        return 0.55f + 0.45f * std::cos(d * 1.3f);
    });
    // Added to the grid, not to the container: only the grid's children are drawn through its
    // tiles.
    at(grid, fw::LayerColor::create(kPanel, cell.width, cell.height), 0, 0);
    at(grid, fw::Sprite::create("gallery_stripes.png"), cell.width / 2, cell.height / 2);
    node->addChild(grid);
    node->setName("grid");
    return node;
}

// The tiled fade half way: tiles toward the top-right corner still whole, the rest gone.
fw::Node* transitionTilesExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    // Takes the transition's own column and row counts, because tileScaleAt is asked about tiles
    // of that grid. The progress passed to it stays at 0.5, so the picture stands still.
    fw::GridNode* grid =
        fw::GridNode::create(fw::TransitionFadeTR::kColumns, fw::TransitionFadeTR::kRows);
    grid->setContentSize(cell);
    at(grid, fw::LayerColor::create(kCoral, cell.width, cell.height), 0, 0);
    grid->setTileScale(
        [](int column, int row) { return fw::TransitionFadeTR::tileScaleAt(column, row, 0.5f); });
    at(grid, fw::Sprite::create("gallery_ball_blue.png"), cell.width / 2, cell.height / 2);
    node->addChild(grid);
    node->setName("fade");
    return node;
}

}  // namespace

// The order here is the order on screen, row by row from the top left. These twelve and the three
// widget exhibits fill the 5 by 3 grid exactly; with one more, the last in line would not be shown
// unless the grid grows.
std::vector<GalleryExhibit> nodeExhibits() {
    return {
        {"Sprite (file)", spriteExhibit},
        {"Sprite frames (sheet)", sheetExhibit},
        {"TrueType label", trueTypeExhibit},
        {"Bitmap-font label", bitmapFontExhibit},
        {"Colour layer", colourLayerExhibit},
        {"Progress bar", progressExhibit},
        {"Clipping (alpha)", clippingExhibit},
        {"Clipping (inverted)", invertedClippingExhibit},
        {"Menu", menuExhibit},
        {"Particles (batched)", particleExhibit},
        {"Grid node", gridExhibit},
        {"Tiled fade", transitionTilesExhibit},
    };
}

}  // namespace tidewick
