// A text widget drawn with a bitmap font.
#include "framework/ui/TextBMFont.h"

namespace fw::ui {

TextBMFont* TextBMFont::create() {
    return fw::create<TextBMFont>();
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    return fw::create<TextBMFont>(text, fntFile);
}

bool TextBMFont::init() {
    return init("", "");
}

bool TextBMFont::init(const std::string& text, const std::string& fntFile) {
    if (!Widget::init()) return false;
    // Until it has a bitmap font the text shows in the default TrueType font.
    _label = fntFile.empty() ? Label::createWithTTF(text, kDefaultFont, kDefaultFontSize)
                             : Label::createWithBMFont(fntFile, text);
    _label->setAnchorPoint(Vec2());
    addChild(_label.get());
    fitToLabel();
    return true;
}

void TextBMFont::setString(const std::string& text) {
    _label->setString(text);
    fitToLabel();
}

void TextBMFont::setFntFile(const std::string& fntFile) {
    _label->setBMFontFilePath(fntFile);
    fitToLabel();
}

}  // namespace fw::ui
