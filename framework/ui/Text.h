// A text widget drawn with a TrueType font: size, colour, outline, alignment inside an optional
// fixed area. Its content size is the text's (or the fixed area's).
#pragma once

#include <string>

#include "framework/base/Color.h"
#include "framework/base/RefPtr.h"
#include "framework/scene/Label.h"
#include "framework/ui/Widget.h"

namespace fw::ui {

class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontFile, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return _label->getString(); }
    std::string describeText() const override { return getString(); }
    void setFontName(const std::string& fontFile);
    const std::string& getFontName() const { return _label->getFontFile(); }
    void setFontSize(float size);
    float getFontSize() const { return _label->getFontSize(); }
    void setTextColor(const Color4B& color) { _label->setTextColor(color); }
    void enableOutline(const Color4B& color, int width);
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    // A fixed area wraps and aligns the text inside it; (0, 0) follows the text.
    void setTextAreaSize(const Size& size);
    Label* getVirtualRenderer() const { return _label.get(); }

private:
    void fitToLabel();

    RefPtr<Label> _label;
};

}  // namespace fw::ui
