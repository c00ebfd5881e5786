// A bitmap font in the BMFont text format.
#include "framework/resources/BitmapFont.h"

#include <optional>
#include <sstream>

#include "framework/base/CheckedNumber.h"
#include "framework/base/Log.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/TextureCache.h"

namespace fw {
namespace {

// The key=value pairs of one line; quoted values lose their quotes.
std::unordered_map<std::string, std::string> fieldsOf(const std::string& line) {
    std::unordered_map<std::string, std::string> fields;
    // Starting at the first space skips the tag word, so "char id=65 x=10" gives id "65" and x
    // "10". A line without a space gives no fields.
    size_t at = line.find(' ');
    while (at != std::string::npos && at < line.size()) {
        const size_t start = line.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const size_t equals = line.find('=', start);
        if (equals == std::string::npos) break;
        size_t end;
        std::string value;
        // A quoted value may hold spaces, so it ends at the next quote rather than the next space.
        // Without a closing quote the rest of the line is the value, and end stays npos, which
        // ends the loop.
        if (equals + 1 < line.size() && line[equals + 1] == '"') {
            end = line.find('"', equals + 2);
            value = line.substr(equals + 2, end == std::string::npos ? end : end - equals - 2);
            if (end != std::string::npos) ++end;
        } else {
            end = line.find(' ', equals);
            value = line.substr(equals + 1, end == std::string::npos ? end : end - equals - 1);
        }
        fields[line.substr(start, equals - start)] = value;
        at = end;
    }
    return fields;
}

using Fields = std::unordered_map<std::string, std::string>;

// Metrics (offsets, advances, line heights) and picture places beyond this many pixels are not
// those of a real font.
constexpr double kMaxPixels = 16384;
// The last Unicode code point.
constexpr double kMaxCodepoint = 0x10FFFF;

// The field as a number within [lowest, highest]; absent reads as 0; nullopt when out of range.
std::optional<double> number(const Fields& fields, const char* key, double lowest, double highest) {
    const auto found = fields.find(key);
    // strtod reads a leading number and ignores what follows, so "12px" is 12; text that starts
    // with no number reads as 0, like an absent field.
    const double value = found == fields.end() ? 0.0 : std::strtod(found->second.c_str(), nullptr);
    // The finite test is needed for NaN, which compares false with both bounds and would otherwise
    // pass as in range.
    if (!std::isfinite(value) || value < lowest || value > highest) return std::nullopt;
    return value;
}

// Offsets, advances and kerning amounts may be negative, unlike sizes and places in the picture.
std::optional<double> metric(const Fields& fields, const char* key) {
    return number(fields, key, -kMaxPixels, kMaxPixels);
}

std::optional<uint32_t> codepoint(const Fields& fields, const char* key) {
    const auto value = number(fields, key, 0, kMaxCodepoint);
    return value ? checkedNumber<uint32_t>(*value) : std::nullopt;
}

// Packs an ordered pair into one map key: 65 then 86 becomes 65 * 2^32 + 86, which differs from 86
// then 65. The cast must come before the shift, since shifting a 32-bit value by 32 is undefined.
uint64_t pairKey(uint32_t first, uint32_t second) {
    return (static_cast<uint64_t>(first) << 32) | second;
}

}  // namespace

BitmapFont* BitmapFont::create(const std::string& fntFile) {
    return fw::create<BitmapFont>(fntFile);
}

bool BitmapFont::init(const std::string& fntFile) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(fntFile);
    if (text.empty()) {
        Log::warning("bitmap-font", "missing font \"" + fntFile + "\"");
        return false;
    }
    const size_t slash = fntFile.rfind('/');
    // Keeps the final slash so that the page's file name can be appended directly: "fonts/a.fnt"
    // gives "fonts/", and a bare name gives empty text.
    const std::string folder = slash == std::string::npos ? "" : fntFile.substr(0, slash + 1);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // getline leaves the carriage return of a CRLF file, which would otherwise stick to an
        // unquoted last value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!parseLine(line, folder)) return false;
    }
    if (!_texture) Log::warning("bitmap-font", "font \"" + fntFile + "\" has no page picture");
    if (_refusedLines > 0) {
        Log::warning("bitmap-font", "font \"" + fntFile + "\": " + std::to_string(_refusedLines) +
                                        " lines with values out of range were left out");
    }
    return _texture != nullptr;
}

// Answers false only when the page picture fails to load, which ends init. A line refused by a
// reader is counted and parsing goes on; other kinds of line are passed over.
bool BitmapFont::parseLine(const std::string& line, const std::string& folder) {
    const std::string kind = line.substr(0, line.find(' '));
    const auto fields = fieldsOf(line);
    bool readable = true;
    if (kind == "common") {
        readable = readCommon(fields);
    } else if (kind == "page" && number(fields, "id", 0, 0) && fields.count("file")) {
        // The condition above tests that the id is in range, not that it is nonzero: number(...,
        // 0, 0) holds a value for id 0 or an absent id, and nullopt for id 1.
        _texture = TextureCache::getInstance()->addImage(folder + fields.at("file"));
        return _texture != nullptr;
    } else if (kind == "char") {
        readable = readGlyph(fields);
    } else if (kind == "kerning") {
        readable = readKerning(fields);
    }
    if (!readable) ++_refusedLines;
    return true;
}

bool BitmapFont::readCommon(const Fields& fields) {
    const auto lineHeight = number(fields, "lineHeight", 0, kMaxPixels);
    const auto base = number(fields, "base", 0, kMaxPixels);
    // Both values are checked before either is stored, so a refused line leaves the earlier
    // metrics untouched.
    if (!lineHeight || !base) return false;
    _lineHeight = float(*lineHeight);
    _base = float(*base);
    return true;
}

// A glyph lies inside the one page picture (once it is known) and comes from page 0.
bool BitmapFont::readGlyph(const Fields& fields) {
    // The bounds are the picture's size only if the page line was read before this one; until then
    // kMaxPixels stands in.
    const double wide = _texture ? _texture->getPixelsWide() : kMaxPixels;
    const double high = _texture ? _texture->getPixelsHigh() : kMaxPixels;
    const auto id = codepoint(fields, "id");
    const auto x = number(fields, "x", 0, wide), y = number(fields, "y", 0, high);
    const auto width = number(fields, "width", 0, wide), height = number(fields, "height", 0, high);
    const auto xOffset = metric(fields, "xoffset"), yOffset = metric(fields, "yoffset");
    const auto xAdvance = metric(fields, "xadvance");
    // These test whether a value is present, so a zero is accepted. The sums matter as well: in a
    // page 256 wide, x 250 and width 10 each pass alone, but 260 runs over the edge.
    if (!id || !x || !y || !width || !height || !xOffset || !yOffset || !xAdvance ||
        !number(fields, "page", 0, 0) || *x + *width > wide || *y + *height > high) {
        return false;
    }
    // Reached only once every field has passed, so a refused line adds no entry. A repeated id
    // overwrites the earlier glyph.
    Glyph& glyph = _glyphs[*id];
    glyph.rect = Rect(float(*x), float(*y), float(*width), float(*height));
    glyph.xOffset = float(*xOffset);
    glyph.yOffset = float(*yOffset);
    glyph.xAdvance = float(*xAdvance);
    return true;
}

bool BitmapFont::readKerning(const Fields& fields) {
    const auto first = codepoint(fields, "first"), second = codepoint(fields, "second");
    const auto amount = metric(fields, "amount");
    if (!first || !second || !amount) return false;
    _kerning[pairKey(*first, *second)] = float(*amount);
    return true;
}

// The pointer leads into the font's own map, so it must not outlive the font.
const BitmapFont::Glyph* BitmapFont::glyph(uint32_t codepoint) const {
    const auto found = _glyphs.find(codepoint);
    return found != _glyphs.end() ? &found->second : nullptr;
}

// A pair without an entry gives 0, so the result can be added to an advance without a check.
float BitmapFont::kerning(uint32_t first, uint32_t second) const {
    const auto found = _kerning.find(pairKey(first, second));
    return found != _kerning.end() ? found->second : 0.0f;
}

}  // namespace fw
