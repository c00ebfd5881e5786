// Text on stage, from a TrueType font or a bitmap font.
#include "framework/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "framework/base/Log.h"
#include "framework/render/Image.h"
#include "framework/render/TrueTypeFont.h"
#include "framework/resources/BitmapFont.h"
#include "framework/resources/BitmapFontCache.h"
#include "framework/resources/FileUtils.h"

namespace fw {

// Text becomes either one rendered picture or a list of glyph quads. A setter that changes
// something ends in updateContent, which drops the old result and measures again: a bitmap font
// gets its quads at once, a TrueType text only its size and a flag, until prepareToDraw renders it
// at the next draw or ahead of it. Both routes break and measure lines through blockOf, each
// passing its own font's measure function. A non-empty _fntFile selects the bitmap route, which is
// why each font setter clears the other's file name.
struct Label::Glyph {
    Rect local;
    QuadUv uv;
};

namespace {

using Measure = std::function<float(const std::string&)>;

// The code points of a UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<uint32_t> codepointsOf(const std::string& text) {
    std::vector<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow; 0x80 to 0xBF can only continue a sequence, so
        // it is no lead and gives -1.
        const int extra = lead < 0x80    ? 0
                          : lead >= 0xF0 ? 3
                          : lead >= 0xE0 ? 2
                          : lead >= 0xC0 ? 1
                                         : -1;
        // Only one byte is skipped here, so E2 82 at the very end of a text gives two U+FFFD, one
        // for each byte.
        if (extra < 0 || i + extra >= text.size()) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits. For C3 A9, extra is 1 and the mask 0x1F, which
        // leaves 3; then 3 << 6 | 0x29 gives 0xE9.
        uint32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            point = (point << 6) | (text[i + k] & 0x3F);
        points.push_back(point);
        i += static_cast<size_t>(extra) + 1;
    }
    return points;
}

// Breaks the text at '\n' and, when `maxWidth` > 0, between words so that lines fit.
std::vector<std::string> wrapLines(const std::string& text, float maxWidth,
                                   const Measure& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    // With <= an empty text still gives one empty line, and "a\n" gives "a" and an empty line
    // after it.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string paragraph = text.substr(start, end - start);
        std::string line;
        size_t word = 0;
        while (maxWidth > 0 && word < paragraph.size()) {
            const size_t space = std::min(paragraph.find(' ', word), paragraph.size());
            const std::string candidate = line.empty()
                                              ? paragraph.substr(word, space - word)
                                              : line + " " + paragraph.substr(word, space - word);
            // At 10 units a character and a maxWidth of 60, "aa bb cc" breaks after "aa bb" (50),
            // since all of it would take 80. A single word wider than maxWidth is not split: it
            // stays on a line of its own and overhangs.
            if (!line.empty() && measure(candidate) > maxWidth) {
                lines.push_back(line);
                line = paragraph.substr(word, space - word);
            } else {
                line = candidate;
            }
            word = space + 1;
        }
        // Without a width limit the word loop does not run, so the paragraph goes in as it is,
        // spaces included.
        lines.push_back(maxWidth > 0 ? line : paragraph);
        start = end + 1;
    }
    return lines;
}

// Gives the part of the spare room that goes to the left of the text: 100 of room and a width of
// 60 give 0, 20 or 40. kShare is indexed by the enum's value, so its order must follow
// TextHAlignment. The result is negative when the text is wider than the room.
float alignedX(TextHAlignment alignment, float room, float width) {
    static constexpr float kShare[] = {0.0f, 0.5f, 1.0f};
    return std::round((room - width) * kShare[static_cast<int>(alignment)]);
}

// Gives the room left below the text, as y runs upwards: for TOP, a height of 20 in 50 stands at
// 30. kShare follows the order of TextVAlignment.
float alignedY(TextVAlignment alignment, float room, float height) {
    static constexpr float kShare[] = {1.0f, 0.5f, 0.0f};
    return std::round((room - height) * kShare[static_cast<int>(alignment)]);
}

}  // namespace

// Kept out of the unnamed namespaces because Label.h declares it as the return type of
// trueTypeBlock.
struct TextBlock {
    std::vector<std::string> lines;
    float lineHeight = 0;
    Size size;  // lines and padding on every side
};

namespace {

// Two lines, the wider 41.3, with a line height of 20 and a padding of 2 make a block of 46 by 44.
// Rounding up matters because renderBlock turns this size into whole pixels, and cutting down
// would clip the last column or row.
TextBlock blockOf(const std::string& text, float wrapWidth, float lineHeight, float padding,
                  const Measure& measure) {
    TextBlock block{wrapLines(text, wrapWidth, measure), lineHeight, Size()};
    float width = 0;
    for (const std::string& line : block.lines)
        width = std::max(width, measure(line));
    block.size = Size(std::ceil(width + 2 * padding),
                      std::ceil(lineHeight * block.lines.size() + 2 * padding));
    return block;
}

// The block's lines drawn into one picture, each aligned inside the block's width.
Image renderBlock(const TrueTypeFont& font, const TextBlock& block, TextHAlignment alignment,
                  Color4B color, int outlineWidth, Color4B outlineColor) {
    Image image(static_cast<int>(block.size.width), static_cast<int>(block.size.height));
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const Image line = font.renderLine(block.lines[i], color, outlineWidth, outlineColor);
        const float x = alignedX(alignment, block.size.width, static_cast<float>(line.width()));
        // Each offset is rounded from the full product, so errors do not add up: a line height of
        // 18.4 puts the lines at 0, 18 and 37.
        image.blendFrom(line, static_cast<int>(x),
                        static_cast<int>(std::lround(i * block.lineHeight)));
    }
    return image;
}

// Fixed dimensions win; a zero width or height follows the text.
Size contentFor(const Size& dimensions, const Size& block) {
    return Size(dimensions.width > 0 ? dimensions.width : block.width,
                dimensions.height > 0 ? dimensions.height : block.height);
}

// Must step through the text just as placeGlyphs does, skipping characters the font lacks without
// making them `previous`; otherwise the alignment would rest on a width other than the one drawn.
float advanceOf(const BitmapFont& font, const std::string& text) {
    float width = 0;
    uint32_t previous = 0;
    for (uint32_t c : codepointsOf(text)) {
        const BitmapFont::Glyph* glyph = font.glyph(c);
        if (glyph == nullptr) continue;
        width += font.kerning(previous, c) + glyph->xAdvance;
        previous = c;
    }
    return width;
}

// The size is rounded to whole units, so 17.5 opens the font at 18. Layout and rendering both come
// through here with the same file and size, and each must cope with nullptr.
TrueTypeFont* openFont(const std::string& fontFile, float fontSize) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (path.empty()) {
        Log::warning("label", "missing font \"" + fontFile + "\"");
        return nullptr;
    }
    return TrueTypeFont::open(path, static_cast<int>(std::lround(fontSize)));
}

}  // namespace

Label::Label() = default;
Label::~Label() = default;

bool Label::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment,
                            TextVAlignment vAlignment) {
    Label* label = fw::create<Label>();
    label->_text = text;
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    // The fields above are written directly so that this call, which needs them all, lays the text
    // out just once.
    label->setTTFFont(fontFile, fontSize);
    return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text,
                               TextHAlignment hAlignment, int maxLineWidth) {
    Label* label = fw::create<Label>();
    label->_text = text;
    label->_hAlignment = hAlignment;
    label->_dimensions = Size(static_cast<float>(maxLineWidth), 0);
    // As with TrueType, the text and width are in place before the font triggers the single
    // layout.
    label->setBMFontFilePath(fntFile);
    return label;
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    updateContent();
}

bool Label::setTTFFont(const std::string& fontFile, float fontSize) {
    _fontFile = fontFile;
    _fontSize = fontSize;
    _fntFile.clear();
    _bitmapFont = nullptr;
    updateContent();
    return _textTexture != nullptr || _text.empty();
}

bool Label::setBMFontFilePath(const std::string& fntFile) {
    _fntFile = fntFile;
    _fontFile.clear();
    _bitmapFont = BitmapFontCache::getInstance()->getFont(fntFile);
    updateContent();
    return _bitmapFont != nullptr;
}

void Label::setTextColor(const Color4B& color) {
    if (color == _textColor) return;
    _textColor = color;
    updateContent();
}

void Label::enableOutline(const Color4B& color, int width) {
    if (color == _outlineColor && width == _outlineWidth) return;
    _outlineColor = color;
    // The width also serves as padding round the block, where a negative value would make it
    // smaller than its text.
    _outlineWidth = std::max(0, width);
    updateContent();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    setAlignment(alignment, _vAlignment);
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    setAlignment(_hAlignment, alignment);
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == _hAlignment && v == _vAlignment) return;
    _hAlignment = h;
    _vAlignment = v;
    updateContent();
}

void Label::setDimensions(float width, float height) {
    if (Size(width, height) == _dimensions) return;
    _dimensions = Size(std::max(0.0f, width), std::max(0.0f, height));
    updateContent();
}

void Label::setLineHeight(float height) {
    if (height == _lineHeight) return;
    _lineHeight = height;
    updateContent();
}

// Clears the results of both routes before either lays out again. draw prefers _textTexture to the
// glyphs, so a picture left from a TrueType font would hide the text of a bitmap font set after
// it.
void Label::updateContent() {
    markDirty();
    _textTexture = nullptr;
    _textToRender = false;
    _glyphs.clear();
    if (!_fntFile.empty()) {
        layoutBitmapFont();
    } else {
        layoutTrueType();
    }
}

// Measures the text and sizes the label; the picture is rendered when the label is next drawn,
// so that a text set up in several steps, or changed twice in a frame, renders once.
void Label::layoutTrueType() {
    TrueTypeFont* font = openFont(_fontFile, _fontSize);
    if (font == nullptr) {
        // Without a font the label keeps just its fixed dimensions, and _textToRender stays false,
        // so draw shows nothing.
        setContentSize(_dimensions);
        return;
    }
    setContentSize(contentFor(_dimensions, trueTypeBlock(*font).size));
    // An empty text still measures one line high but has nothing to render.
    _textToRender = !_text.empty();
}

// The outline is taken off the wrap width on both sides because blockOf adds it back as padding:
// in a width of 200 with an outline of 3, lines wrap at 194. Layout and rendering share this
// method, so the picture has the same lines that the content size was measured from.
TextBlock Label::trueTypeBlock(const TrueTypeFont& font) const {
    const float outline = static_cast<float>(_outlineWidth);
    const float wrapWidth = _dimensions.width > 0 ? _dimensions.width - 2 * outline : 0;
    return blockOf(_text, wrapWidth, _lineHeight > 0 ? _lineHeight : font.lineHeight(), outline,
                   [&font](const std::string& s) { return font.measure(s); });
}

void Label::renderTrueType() {
    // Cleared before anything can fail, so a missing font or a failed texture is not tried again
    // at each draw, only after the next change.
    _textToRender = false;
    TrueTypeFont* font = openFont(_fontFile, _fontSize);
    if (font == nullptr) return;
    const TextBlock block = trueTypeBlock(*font);
    const Size content = getContentSize();
    RefPtr<Texture2D> texture = fw::create<Texture2D>();
    const Image image =
        renderBlock(*font, block, _hAlignment, _textColor, _outlineWidth, _outlineColor);
    if (!texture->initWithImage(image)) return;
    _textTexture = texture;
    // Places the block inside the content box, which may be larger: a block of 120 by 40 centred
    // in 200 by 100 stands at (40, 30). A dimension that follows the text leaves no spare room and
    // gives 0.
    _textRect = Rect(alignedX(_hAlignment, content.width, block.size.width),
                     alignedY(_vAlignment, content.height, block.size.height), block.size.width,
                     block.size.height);
}

void Label::layoutBitmapFont() {
    if (!_bitmapFont) {
        setContentSize(_dimensions);
        return;
    }
    const BitmapFont& font = *_bitmapFont;
    const TextBlock block =
        blockOf(_text, _dimensions.width, _lineHeight > 0 ? _lineHeight : font.getLineHeight(), 0,
                [&font](const std::string& s) { return advanceOf(font, s); });
    const Size content = contentFor(_dimensions, block.size);
    setContentSize(content);
    // The top edge of the first line. With TOP, a content height of 100 and a block of 40 this is
    // 60 + 40 = 100, and at a line height of 20 the second line's top is at 80.
    const float blockTop =
        alignedY(_vAlignment, content.height, block.size.height) + block.size.height;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        // Each line is aligned in the content box directly, with no step through the block's width
        // as in the TrueType route.
        const float pen = alignedX(_hAlignment, content.width, advanceOf(font, block.lines[i]));
        placeGlyphs(block.lines[i], Vec2(pen, blockTop - block.lineHeight * i));
    }
}

// Needs _bitmapFont set, which layoutBitmapFont checks before it calls. With the pen at y 100, a
// yOffset of 4 and a glyph 12 high, the quad spans 84 to 96.
void Label::placeGlyphs(const std::string& line, Vec2 pen) {
    const BitmapFont& font = *_bitmapFont;
    const Texture2D* texture = font.getTexture();
    uint32_t previous = 0;
    for (uint32_t c : codepointsOf(line)) {
        const BitmapFont::Glyph* g = font.glyph(c);
        if (g == nullptr) continue;
        pen.x += font.kerning(previous, c);
        previous = c;
        // `pen` stands on the line's top edge; glyph offsets run down from it.
        const Rect local(pen.x + g->xOffset, pen.y - g->yOffset - g->rect.size.height,
                         g->rect.size.width, g->rect.size.height);
        _glyphs.push_back({local, DrawContext::uvForRect(g->rect, texture->getPixelsWide(),
                                                         texture->getPixelsHigh(), false)});
        pen.x += g->xAdvance;
    }
}

void Label::prepareAllUnder(Node* root) {
    size_t next = 0;
    prepareUnder(root, next, SIZE_MAX);
}

// The nodes are collected afresh on each call and `next` is a plain count of labels done, so
// labels added or removed between calls shift which ones are skipped. With five labels and a count
// of 2, three calls leave `next` at 2, 4 and 5 and answer false, false and true.
bool Label::prepareUnder(Node* root, size_t& next, size_t count) {
    std::vector<Node*> nodes;
    collectInDrawOrder(root, nodes);
    size_t index = 0;
    for (Node* node : nodes) {
        auto* label = dynamic_cast<Label*>(node);
        // Only labels advance `index`; other nodes fall out before the increment.
        if (label == nullptr || index++ < next) continue;
        // Tested once another label has turned up, so a call that prepares the very last one still
        // answers true.
        if (count == 0) return false;
        label->prepareAhead();
        --count;
        ++next;
    }
    return true;
}

void Label::openAhead(const std::string& fontFile, float fontSize, int outlineWidth) {
    if (TrueTypeFont* font = openFont(fontFile, fontSize)) font->warm(outlineWidth);
}

// A label with no text yet (one that shows a text only later in play) draws nothing now, but
// its font draws a first glyph, the costly one: the text it gets later is drawn quickly.
void Label::prepareAhead() {
    prepareToDraw();
    // Only an empty TrueType label goes on: a text was rendered just above, and a bitmap font has
    // no glyph to warm.
    if (!_text.empty() || _bitmapFont || _fontFile.empty()) return;
    openAhead(_fontFile, _fontSize, _outlineWidth);
}

void Label::draw(DrawContext& context, const AffineTransform& toWorld) {
    // Has to come first, as it may create the _textTexture tested below.
    prepareToDraw();
    const Color4B tint = displayedColor4B();
    if (_textTexture) {
        static const QuadUv kWhole{Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 0)};
        // The text colour is already in the picture, so only the node's own tint is applied.
        context.drawQuad(_textTexture->getHandle(), _textRect, kWhole, toWorld, tint);
        return;
    }
    if (!_bitmapFont || _glyphs.empty()) return;
    const TextureHandle handle = _bitmapFont->getTexture()->getHandle();
    // Bitmap glyphs are coloured here instead, channel by channel: a tint of 128 and a text colour
    // of 200 give 128 * 200 / 255 = 100.
    const Color4B glyphTint{static_cast<uint8_t>(tint.r * _textColor.r / 255),
                            static_cast<uint8_t>(tint.g * _textColor.g / 255),
                            static_cast<uint8_t>(tint.b * _textColor.b / 255), tint.a};
    for (const Glyph& glyph : _glyphs)
        context.drawQuad(handle, glyph.local, glyph.uv, toWorld, glyphTint);
}

}  // namespace fw
