// The table of node kinds a layout file can describe, and how each is made.
#include "framework/ui/LayoutNodeReaders.h"

#include <unordered_map>

#include "framework/scene/ClippingNode.h"
#include "framework/scene/Label.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Menu.h"
#include "framework/scene/MenuItemImage.h"
#include "framework/scene/Node.h"
#include "framework/scene/ParticleSystem.h"
#include "framework/scene/ProgressTimer.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/ImageView.h"
#include "framework/ui/LoadingBar.h"
#include "framework/ui/ScrollView.h"
#include "framework/ui/Slider.h"
#include "framework/ui/Text.h"
#include "framework/ui/TextBMFont.h"

namespace fw::ui {

namespace {

using namespace json;

// Makes a single node from its JSON description: findNodeReader picks a reader by type name, and
// the reader sets what is particular to that kind. Many readers can answer nullptr when creation
// fails, and the loader then puts a plain node in its place. Shared fields come afterwards through
// applyCommonFields, which the clipping reader also calls for its stencil. The font helpers serve
// both the readers and fontOfDescription, so the fonts listed for opening ahead are the ones the
// nodes ask for; a default changed in a reader alone would break that match.
const std::unordered_map<std::string, TextHAlignment> kHAlignments = {
    {"left", TextHAlignment::LEFT},
    {"center", TextHAlignment::CENTER},
    {"right", TextHAlignment::RIGHT}};
const std::unordered_map<std::string, TextVAlignment> kVAlignments = {
    {"top", TextVAlignment::TOP},
    {"center", TextVAlignment::CENTER},
    {"bottom", TextVAlignment::BOTTOM}};

// A named choice from a table (alignments, directions); the fallback when absent or unknown.
template <class Alignment>
Alignment choiceOf(const std::unordered_map<std::string, Alignment>& table, const Value& d,
                   const char* key, Alignment fallback) {
    // A missing key and a misspelt or differently cased name both miss the table, without a
    // warning.
    const auto found = table.find(text(d, key));
    return found == table.end() ? fallback : found->second;
}

// Takes a description it does not use because the table holds functions of one signature.
Node* readNode(const Value&) {
    return Node::create();
}

// "frame" names a sprite frame of a loaded sheet; "picture" a picture file.
Node* readSprite(const Value& d) {
    // "frame" wins when both fields are present. With neither, the sprite is made without a
    // picture.
    if (has(d, "frame")) return Sprite::createWithSpriteFrameName(text(d, "frame"));
    if (has(d, "picture")) return Sprite::create(text(d, "picture"));
    return Sprite::create();
}

// No outline, or an empty one, has width 0; an outline that gives just a colour has width 1. The
// same number goes into the TextFont and into enableOutline, so the two agree.
int outlineWidthOf(const Value& d) {
    const Value& outline = object(d, "outline");
    return outline.empty() ? 0 : integer(outline, "width", 1);
}

void applyOutline(Label* label, const Value& d) {
    const Value& outline = object(d, "outline");
    if (outline.empty()) return;
    label->enableOutline(color4(outline, "color", Color4B(255, 255, 255, 255)), outlineWidthOf(d));
}

// The fonts the readers open, read from the description the same way for fontOfDescription.
TextFont labelFont(const Value& d) {
    // Has no default font, unlike textFont: a label that names none gets an empty file name, which
    // fontOfDescription then leaves out.
    return {text(d, "font"), float(number(d, "fontSize", 24)), outlineWidthOf(d)};
}

TextFont textFont(const Value& d) {
    return {text(d, "font", Widget::kDefaultFont),
            float(number(d, "fontSize", Widget::kDefaultFontSize)), outlineWidthOf(d)};
}

// A button has a title label once it is given a title or a title colour.
std::optional<TextFont> titleFont(const Value& d) {
    // A title font or size alone is not enough; without a title or title colour both are ignored.
    if (!has(d, "title") && !has(d, "titleColor")) return std::nullopt;
    // The last value is the outline width: titles take no outline from the description.
    return TextFont{has(d, "titleFont") ? text(d, "titleFont") : Widget::kDefaultFont,
                    float(number(d, "titleFontSize", Button::kDefaultTitleFontSize)), 0};
}

Node* readLabel(const Value& d) {
    const TextFont font = labelFont(d);
    Label* label =
        Label::createWithTTF(text(d, "text"), font.file, font.size, size(d, "dimensions", Size()),
                             choiceOf(kHAlignments, d, "hAlign", TextHAlignment::LEFT),
                             choiceOf(kVAlignments, d, "vAlign", TextVAlignment::TOP));
    // Guards the calls below; the loader turns the nullptr into a plain node, so the numbering
    // holds.
    if (label == nullptr) return nullptr;
    label->setTextColor(color4(d, "textColor", Color4B(255, 255, 255, 255)));
    applyOutline(label, d);
    return label;
}

Node* readBitmapLabel(const Value& d) {
    return Label::createWithBMFont(text(d, "fnt"), text(d, "text"),
                                   choiceOf(kHAlignments, d, "hAlign", TextHAlignment::LEFT),
                                   integer(d, "maxLineWidth", 0));
}

// The fill is white; the node's colour and opacity fields tint it like any other node.
Node* readLayerColor(const Value& d) {
    // The size is needed at creation; applyCommonFields later sets the same "size" again as the
    // content size.
    const Size area = size(d, "size", Size());
    return LayerColor::create(Color4B(255, 255, 255, 255), area.width, area.height);
}

Node* readProgressTimer(const Value& d) {
    // The cast holds because each branch of readSprite returns what a Sprite factory made. The
    // timer's picture thus follows the same "frame" before "picture" rule.
    auto* sprite = static_cast<Sprite*>(readSprite(d));
    ProgressTimer* timer = ProgressTimer::create(sprite);
    if (timer == nullptr) return nullptr;
    timer->setMidpoint(vec2(d, "midpoint", Vec2(0, 0.5f)));
    timer->setBarChangeRate(vec2(d, "barChangeRate", Vec2(1, 0)));
    // Defaults to 100, whereas a LoadingBar without its "percent" starts at 0.
    timer->setPercentage(float(number(d, "percentage", 100)));
    return timer;
}

// The stencil is a picture ("picture" or "frame") or, without one, a rectangle of its "size";
// it takes the shared fields (position, anchor, scale...) like any node.
Node* readClippingNode(const Value& d) {
    // An absent stencil reads as an empty object, so it ends up as a rectangle of the default
    // Size().
    const Value& stencilDescription = object(d, "stencil");
    Node* stencil = has(stencilDescription, "picture") || has(stencilDescription, "frame")
                        ? readSprite(stencilDescription)
                        : readLayerColor(stencilDescription);
    // Done here because the loader builds just "children" and never reaches the stencil. For the
    // same reason the stencil has no index, and key frames written in it are not read.
    applyCommonFields(stencil, stencilDescription);
    ClippingNode* clipper = ClippingNode::create(stencil);
    if (clipper == nullptr) return nullptr;
    clipper->setAlphaThreshold(float(number(d, "alphaThreshold", 1)));
    clipper->setInverted(boolean(d, "inverted", false));
    return clipper;
}

// Items are the menu's children; the game sets their callbacks after finding them by tag.
Node* readMenu(const Value&) {
    return Menu::create();
}

// Picture names are passed on even when absent, as empty strings. The callback starts out empty.
Node* readMenuItemImage(const Value& d) {
    return MenuItemImage::create(text(d, "normal"), text(d, "selected"), text(d, "disabled"),
                                 MenuItem::Callback());
}

// A transparent item: only its "size" takes touches.
Node* readMenuItem(const Value&) {
    return MenuItem::create();
}

Node* readParticleSystem(const Value& d) {
    // "file" is not among the keys picturesOf looks for, so a particle file is not listed for
    // decoding ahead.
    return ParticleSystem::create(text(d, "file"));
}

// Widgets name their pictures as files unless "resType" is "frame" (sprite frames).
TextureResType resTypeOf(const Value& d) {
    // Any value other than "frame" means files. picturesOf makes the same test to skip such
    // descriptions, so the two must change together.
    return text(d, "resType") == "frame" ? TextureResType::PLIST : TextureResType::LOCAL;
}

// A picture named by "frame" (a sprite frame) or by "picture" (a file).
std::pair<std::string, TextureResType> pictureOf(const Value& d) {
    // Here the presence of "frame" decides and "resType" is not looked at.
    if (has(d, "frame")) return {text(d, "frame"), TextureResType::PLIST};
    return {text(d, "picture"), TextureResType::LOCAL};
}

// Accepts nullptr so that readers can pass on the result of a create call directly. Absent fields
// are not set, which leaves the widget's own defaults in force; a field of the wrong kind sets
// true.
Widget* withWidgetFields(Widget* widget, const Value& d) {
    if (widget == nullptr) return nullptr;
    if (has(d, "touchEnabled")) widget->setTouchEnabled(boolean(d, "touchEnabled", true));
    if (has(d, "enabled")) widget->setEnabled(boolean(d, "enabled", true));
    if (has(d, "bright")) widget->setBright(boolean(d, "bright", true));
    return widget;
}

void applyTitle(Button* button, const Value& d) {
    const std::optional<TextFont> font = titleFont(d);
    // Returns before touching the button, so one without title fields is left as it was created.
    if (!font) return;
    button->setTitleFontName(font->file);
    button->setTitleFontSize(font->size);
    if (has(d, "titleColor")) button->setTitleColor(color3(d, "titleColor", Color3B::WHITE));
    if (has(d, "title")) button->setTitleText(text(d, "title"));
}

// A failed creation skips the title, and withWidgetFields passes the nullptr on.
Node* readButton(const Value& d) {
    Button* button =
        Button::create(text(d, "normal"), text(d, "pressed"), text(d, "disabled"), resTypeOf(d));
    if (button != nullptr) applyTitle(button, d);
    return withWidgetFields(button, d);
}

Node* readSlider(const Value& d) {
    Slider* slider = Slider::create();
    if (slider == nullptr) return nullptr;
    const TextureResType type = resTypeOf(d);
    slider->loadBarTexture(text(d, "bar"), type);
    // The progress picture is loaded just when named, while the bar and ball calls are made
    // regardless.
    if (has(d, "progress")) slider->loadProgressBarTexture(text(d, "progress"), type);
    slider->loadSlidBallTextures(text(d, "ball"), text(d, "ballPressed"), text(d, "ballDisabled"),
                                 type);
    // The maximum goes first, so that a "percent" of 150 with a "maxPercent" of 200 is set when
    // 200 is already in force.
    slider->setMaxPercent(integer(d, "maxPercent", 100));
    slider->setPercent(integer(d, "percent", 0));
    return withWidgetFields(slider, d);
}

// "none" has to be written out in the file: leaving the direction away gives vertical scrolling.
const std::unordered_map<std::string, ScrollView::Direction> kDirections = {
    {"none", ScrollView::Direction::NONE},
    {"vertical", ScrollView::Direction::VERTICAL},
    {"horizontal", ScrollView::Direction::HORIZONTAL},
    {"both", ScrollView::Direction::BOTH},
};

// Its "children" go into the inner container (the loader sees to that).
Node* readScrollView(const Value& d) {
    ScrollView* view = ScrollView::create();
    if (view == nullptr) return nullptr;
    view->setDirection(choiceOf(kDirections, d, "direction", ScrollView::Direction::VERTICAL));
    // This is the size of the scrolled content; the view's own size is the shared "size" field,
    // applied after this reader returns.
    view->setInnerContainerSize(size(d, "innerSize", Size()));
    return withWidgetFields(view, d);
}

Node* readText(const Value& d) {
    const TextFont font = textFont(d);
    Text* widget = Text::create(text(d, "text"), font.file, font.size);
    if (widget == nullptr) return nullptr;
    widget->setTextColor(color4(d, "textColor", Color4B(255, 255, 255, 255)));
    // The outline is set on the label inside the widget, which lets Label and Text descriptions
    // share applyOutline.
    applyOutline(widget->getVirtualRenderer(), d);
    widget->setTextHorizontalAlignment(choiceOf(kHAlignments, d, "hAlign", TextHAlignment::LEFT));
    widget->setTextVerticalAlignment(choiceOf(kVAlignments, d, "vAlign", TextVAlignment::TOP));
    // Without "areaSize" the call is skipped, leaving the area the widget was created with.
    if (has(d, "areaSize")) widget->setTextAreaSize(size(d, "areaSize", Size()));
    return withWidgetFields(widget, d);
}

Node* readTextBMFont(const Value& d) {
    return withWidgetFields(TextBMFont::create(text(d, "text"), text(d, "fnt")), d);
}

Node* readImageView(const Value& d) {
    const auto [name, type] = pictureOf(d);
    return withWidgetFields(ImageView::create(name, type), d);
}

Node* readLoadingBar(const Value& d) {
    const auto [name, type] = pictureOf(d);
    LoadingBar* bar = LoadingBar::create(name, type, float(number(d, "percent", 0)));
    // Just "right" changes anything; other words leave the direction the bar was created with.
    if (bar != nullptr && text(d, "direction") == "right") {
        bar->setDirection(LoadingBar::Direction::RIGHT);
    }
    return withWidgetFields(bar, d);
}

// Type names match exactly. "Layout" is absent because the loader handles it before asking here. A
// new kind that draws TrueType text also needs an entry in fontOfDescription, and one that names
// pictures under a new key needs that key in the loader's kPictureKeys, or neither will be listed
// for loading ahead.
const std::unordered_map<std::string, NodeReader> kReaders = {
    {"Node", readNode},
    {"Sprite", readSprite},
    {"Label", readLabel},
    {"BMFontLabel", readBitmapLabel},
    {"LayerColor", readLayerColor},
    {"ProgressTimer", readProgressTimer},
    {"ClippingNode", readClippingNode},
    {"Menu", readMenu},
    {"MenuItemImage", readMenuItemImage},
    {"MenuItem", readMenuItem},
    {"ParticleSystem", readParticleSystem},
    {"Button", readButton},
    {"Slider", readSlider},
    {"ScrollView", readScrollView},
    {"Text", readText},
    {"TextBMFont", readTextBMFont},
    {"ImageView", readImageView},
    {"LoadingBar", readLoadingBar},
};

}  // namespace

// The fields every node shares; each is applied only when the description gives it.
void applyCommonFields(Node* node, const Value& description) {
    // Presence is what counts: a field that is there but of the wrong kind still overwrites the
    // node's value with the default given here, so a position written as a word moves the node to
    // Vec2().
    if (has(description, "tag")) node->setTag(integer(description, "tag", Node::kInvalidTag));
    if (has(description, "name")) node->setName(text(description, "name"));
    if (has(description, "size")) node->setContentSize(size(description, "size", Size()));
    if (has(description, "anchor")) node->setAnchorPoint(vec2(description, "anchor", Vec2()));
    if (has(description, "position")) node->setPosition(vec2(description, "position", Vec2()));
    if (has(description, "scale")) {
        // A single number scales both axes: 2 reads as (2, 2), while [2, 1] stretches x alone.
        const Vec2 scale = vec2(description, "scale", Vec2(1, 1));
        node->setScale(scale.x, scale.y);
    }
    if (has(description, "rotation")) node->setRotation(float(number(description, "rotation", 0)));
    if (has(description, "visible")) node->setVisible(boolean(description, "visible", true));
    if (has(description, "opacity")) {
        // Clamped before narrowing: 300 becomes 255 and -5 becomes 0, where a bare uint8_t cast
        // would wrap them to 44 and 251.
        node->setOpacity(uint8_t(std::clamp(integer(description, "opacity", 255), 0, 255)));
    }
    if (has(description, "color")) node->setColor(color3(description, "color", Color3B::WHITE));
}

NodeReader findNodeReader(const std::string& type) {
    const auto found = kReaders.find(type);
    return found == kReaders.end() ? nullptr : found->second;
}

std::optional<TextFont> fontOfDescription(const Value& description) {
    using FontOf = std::optional<TextFont> (*)(const Value&);
    // The lambdas wrap a plain TextFont so that the three entries share one signature; titleFont
    // already answers an optional, since a button may have no title.
    static const std::unordered_map<std::string, FontOf> kFonts = {
        {"Label", [](const Value& d) { return std::optional<TextFont>(labelFont(d)); }},
        {"Text", [](const Value& d) { return std::optional<TextFont>(textFont(d)); }},
        {"Button", titleFont}};
    const auto found = kFonts.find(text(description, "type"));
    std::optional<TextFont> font;
    if (found != kFonts.end()) font = found->second(description);
    // An empty file name gives nothing to open ahead, so it counts as no font.
    if (font && font->file.empty()) font.reset();
    return font;
}

}  // namespace fw::ui
