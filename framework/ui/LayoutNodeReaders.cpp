// The table of node kinds a layout file can describe, and how each is made.
#include "framework/ui/LayoutNodeReaders.h"

#include <unordered_map>

#include "framework/scene/Label.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Node.h"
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
    const auto found = table.find(text(d, key));
    return found == table.end() ? fallback : found->second;
}

Node* readNode(const Value&) {
    return Node::create();
}

// "frame" names a sprite frame of a loaded sheet; "picture" a picture file.
Node* readSprite(const Value& d) {
    if (has(d, "frame")) return Sprite::createWithSpriteFrameName(text(d, "frame"));
    if (has(d, "picture")) return Sprite::create(text(d, "picture"));
    return Sprite::create();
}

void applyOutline(Label* label, const Value& d) {
    const Value& outline = object(d, "outline");
    if (outline.empty()) return;
    label->enableOutline(color4(outline, "color", Color4B(255, 255, 255, 255)),
                         integer(outline, "width", 1));
}

Node* readLabel(const Value& d) {
    Label* label = Label::createWithTTF(
        text(d, "text"), text(d, "font"), float(number(d, "fontSize", 24)),
        size(d, "dimensions", Size()), choiceOf(kHAlignments, d, "hAlign", TextHAlignment::LEFT),
        choiceOf(kVAlignments, d, "vAlign", TextVAlignment::TOP));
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
    const Size area = size(d, "size", Size());
    return LayerColor::create(Color4B(255, 255, 255, 255), area.width, area.height);
}

const std::unordered_map<std::string, NodeReader> kReaders = {
    {"Node", readNode},
    {"Sprite", readSprite},
    {"Label", readLabel},
    {"BMFontLabel", readBitmapLabel},
    {"LayerColor", readLayerColor},
};

}  // namespace

NodeReader findNodeReader(const std::string& type) {
    const auto found = kReaders.find(type);
    return found == kReaders.end() ? nullptr : found->second;
}

}  // namespace fw::ui
