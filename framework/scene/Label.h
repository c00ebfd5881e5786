// Text on stage, from a TrueType font (size, colour, outline colour and width) or from a bitmap
// font (BMFont text format). Lines break at '\n' and, with a fixed width, between words; the
// block is aligned horizontally and, inside fixed dimensions, vertically.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/base/Color.h"
#include "framework/base/RefPtr.h"
#include "framework/render/DrawContext.h"
#include "framework/resources/Texture2D.h"
#include "framework/scene/Node.h"

namespace fw {

class BitmapFont;
class TrueTypeFont;
struct TextBlock;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    // A missing font is warned about; the label still exists and measures as empty.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, const Size& dimensions = Size(),
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT,
                                   int maxLineWidth = 0);
    Label();
    ~Label() override;
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    std::string describeText() const override { return _text; }

    // TrueType settings.
    bool setTTFFont(const std::string& fontFile, float fontSize);
    const std::string& getFontFile() const { return _fontFile; }
    float getFontSize() const { return _fontSize; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    // Outline of `width` points around every glyph (TrueType only); width 0 turns it off.
    void enableOutline(const Color4B& color, int width);
    void disableOutline() { enableOutline(_outlineColor, 0); }
    int getOutlineWidth() const { return _outlineWidth; }
    const Color4B& getOutlineColor() const { return _outlineColor; }

    // Bitmap-font setting.
    bool setBMFontFilePath(const std::string& fntFile);
    const std::string& getBMFontFilePath() const { return _fntFile; }

    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    // Fixed dimensions: a width of 0 means no wrapping, a height of 0 means as tall as the text.
    void setDimensions(float width, float height);
    Size getDimensions() const { return _dimensions; }
    void setMaxLineWidth(float width) { setDimensions(width, _dimensions.height); }
    void setLineHeight(float height);

    // Renders a changed TrueType text now instead of at the label's next draw.
    void prepareToDraw() {
        if (_textToRender) renderTrueType();
    }
    // The same for every label under `root`: a screen built ahead of its first frame renders
    // its texts as it is built, so that the frame only draws them; a label with no text yet
    // has its font draw a first glyph, the costly one, so that its later text draws quickly.
    static void prepareAllUnder(Node* root);
    // The same, `count` labels at a time, for a screen built a piece a frame: prepares the
    // labels from the `next`-th in draw order and moves `next` on; true once none is left.
    static bool prepareUnder(Node* root, size_t& next, size_t count);
    // Opens the TrueType font labels of this file, size and outline width will draw with, and
    // draws a first glyph with it: for a screen built ahead, whose labels then open nothing.
    static void openAhead(const std::string& fontFile, float fontSize, int outlineWidth);

    void draw(DrawContext& context, const AffineTransform& toWorld) override;

private:
    struct Glyph;
    void prepareAhead();
    void layoutTrueType();
    TextBlock trueTypeBlock(const TrueTypeFont& font) const;
    void renderTrueType();
    void layoutBitmapFont();
    // One line of bitmap-font glyphs from `pen` (left end of the line's top edge).
    void placeGlyphs(const std::string& line, Vec2 pen);
    // Lays the text out again after any change; the content size follows.
    void updateContent();

    std::string _text;
    std::string _fontFile;
    float _fontSize = 0;
    std::string _fntFile;
    RefPtr<BitmapFont> _bitmapFont;
    Color4B _textColor{255, 255, 255, 255};
    Color4B _outlineColor{0, 0, 0, 255};
    int _outlineWidth = 0;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Size _dimensions;
    float _lineHeight = 0;

    // TrueType: the whole text rendered into one texture, placed at _textRect, when the label
    // is drawn after a change.
    RefPtr<Texture2D> _textTexture;
    bool _textToRender = false;
    Rect _textRect;
    // Bitmap font: one quad per glyph.
    std::vector<Glyph> _glyphs;
};

}  // namespace fw
