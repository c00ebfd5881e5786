// A text widget drawn with a TrueType font.
#include "framework/ui/Text.h"

namespace fw::ui {

Text* Text::create() {
    return fw::create<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    return fw::create<Text>(text, fontFile, fontSize);
}

bool Text::init() {
    // Even without text a label is built from the default font and size, so the getters and
    // setters, which dereference it unchecked, have one to work on.
    return init("", kDefaultFont, kDefaultFontSize);
}

bool Text::init(const std::string& text, const std::string& fontFile, float fontSize) {
    if (!Widget::init()) return false;
    _label = Label::createWithTTF(text, fontFile, fontSize);
    // A zero anchor puts the label's corner on the widget's origin, so the text fills the same
    // rectangle that the default touch area covers.
    _label->setAnchorPoint(Vec2());
    addChild(_label.get());
    fitToLabel();
    return true;
}

void Text::setString(const std::string& text) {
    _label->setString(text);
    fitToLabel();
}

void Text::setFontName(const std::string& fontFile) {
    // File and size are set together, so the one that stays is read back from the label.
    _label->setTTFFont(fontFile, _label->getFontSize());
    fitToLabel();
}

void Text::setFontSize(float size) {
    _label->setTTFFont(_label->getFontFile(), size);
    fitToLabel();
}

void Text::enableOutline(const Color4B& color, int width) {
    _label->enableOutline(color, width);
    fitToLabel();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    _label->setHorizontalAlignment(alignment);
    fitToLabel();
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    _label->setVerticalAlignment(alignment);
    fitToLabel();
}

void Text::setTextAreaSize(const Size& size) {
    _label->setDimensions(size.width, size.height);
    fitToLabel();
}

// Hit testing uses the widget's content size, so every setter here that can change the label's
// extent ends with this call.
void Text::fitToLabel() {
    setContentSize(_label->getContentSize());
}

}  // namespace fw::ui
