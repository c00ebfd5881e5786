// The gallery's exhibits of the UI widgets, drawn from the generated assets: buttons and image
// views, a slider and a loading bar, and a scroll view cutting texts and pictures to its window.
#include "GalleryExhibit.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/ui/Button.h"
#include "framework/ui/ImageView.h"
#include "framework/ui/LoadingBar.h"
#include "framework/ui/ScrollView.h"
#include "framework/ui/Slider.h"
#include "framework/ui/Text.h"
#include "framework/ui/TextBMFont.h"

namespace tidewick {
namespace {

using fw::ui::TextureResType;

constexpr fw::Color4B kCoral{0xee, 0x6c, 0x4d, 255};
constexpr fw::Color4B kWhite{255, 255, 255, 255};

fw::Node* container(const fw::Size& cell) {
    fw::Node* node = fw::Node::create();
    node->setContentSize(cell);
    return node;
}

// Sets the scale as well, so a scale given to the child earlier is overwritten, with 1 when none
// is passed.
fw::Node* place(fw::Node* parent, fw::Node* child, float x, float y, float scale = 1) {
    child->setPosition(x, y);
    child->setScale(scale);
    parent->addChild(child);
    return child;
}

// The title size is in the button's own units: buttonsExhibit halves the whole button, so 34
// appears as 17. A button that is not enabled is there to show the third picture.
fw::ui::Button* titled(const std::string& title, bool enabled) {
    auto* button = fw::ui::Button::create("res/button_normal.png", "res/button_pressed.png",
                                          "res/button_disabled.png");
    button->setTitleFontSize(34);
    button->setTitleText(title);
    button->setEnabled(enabled);
    return button;
}

fw::Node* buttonsExhibit(const fw::Size& cell) {
    // Must come before the image views below: with PLIST they look their names up among the loaded
    // sprite frames.
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/ui_widgets.plist");
    fw::Node* node = container(cell);
    place(node, titled("Play", true), cell.width / 2 - 58, cell.height - 38, 0.5f);
    place(node, titled("Off", false), cell.width / 2 + 58, cell.height - 38, 0.5f);
    const char* balls[] = {"ball_b.png", "ball_i.png", "ball_n.png", "ball_g.png", "ball_o.png"};
    for (int i = 0; i < 5; ++i) {
        // Counting from the middle ball, the offsets are -88, -44, 0, 44 and 88, which keeps the
        // row centred.
        place(node, fw::ui::ImageView::create(balls[i], TextureResType::PLIST),
              cell.width / 2 + (i - 2) * 44, 45, 0.42f);
    }
    return node;
}

fw::Node* barsExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    auto* slider = fw::ui::Slider::create("res/slider_track.png", "res/slider_ball.png");
    slider->loadProgressBarTexture("res/slider_progress.png");
    slider->setPercent(60);
    place(node, slider, cell.width / 2, cell.height - 40, 0.52f);
    // A full bar serves as the track. The 70 percent bar goes over it with the same position and
    // scale; change these on both or they drift apart.
    place(node, fw::ui::LoadingBar::create("res/loading_bar_bg.png", 100), cell.width / 2, 50,
          0.42f);
    place(node, fw::ui::LoadingBar::create("res/loading_bar.png", 70), cell.width / 2, 50, 0.42f);
    return node;
}

fw::Node* scrollExhibit(const fw::Size& cell) {
    fw::Node* node = container(cell);
    auto* view = fw::ui::ScrollView::create();
    // The inner container is 88 taller than the window, so there is something to scroll. With the
    // top in view, the window covers inner y 88 to 200: the texts at 182 and 142 are inside, while
    // the panel's middle at 56 lies below the edge.
    view->setContentSize(fw::Size(200, 112));
    view->setInnerContainerSize(fw::Size(200, 200));
    fw::Node* inner = view->getInnerContainer();
    auto* title = fw::ui::Text::create("Tidewick", fw::ui::Widget::kDefaultFont, 30);
    title->setTextColor(kCoral);
    title->enableOutline(kWhite, 3);
    place(inner, title, 100, 182);
    place(inner, fw::ui::TextBMFont::create("+20XP", "res/xp.fnt"), 100, 142);
    place(inner, fw::ui::ImageView::create("res/panel.png"), 100, 56, 0.3f);
    // The window shows the top of the content; the panel below is cut at its lower edge.
    place(node, view, (cell.width - 200) / 2, (cell.height - 112) / 2);
    return node;
}

}  // namespace

// GalleryScene puts these after the node exhibits, so they take the last three cells of the bottom
// row. The builders run later, when their cells are made; this call only lists them.
std::vector<GalleryExhibit> widgetExhibits() {
    return {
        {"Buttons, image views", buttonsExhibit},
        {"Slider, loading bar", barsExhibit},
        {"Scroll view, texts", scrollExhibit},
    };
}

}  // namespace tidewick
