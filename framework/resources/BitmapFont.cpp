// A bitmap font in the BMFont text format.
#include "framework/resources/BitmapFont.h"

#include <sstream>

#include "framework/base/Log.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/TextureCache.h"

namespace fw {
namespace {

// The key=value pairs of one line; quoted values lose their quotes.
std::unordered_map<std::string, std::string> fieldsOf(const std::string& line) {
    std::unordered_map<std::string, std::string> fields;
    size_t at = line.find(' ');
    while (at != std::string::npos && at < line.size()) {
        const size_t start = line.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        const size_t equals = line.find('=', start);
        if (equals == std::string::npos) break;
        size_t end;
        std::string value;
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

float number(const std::unordered_map<std::string, std::string>& fields, const char* key) {
    const auto found = fields.find(key);
    return found == fields.end() ? 0.0f : std::strtof(found->second.c_str(), nullptr);
}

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
    const std::string folder = slash == std::string::npos ? "" : fntFile.substr(0, slash + 1);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!parseLine(line, folder)) return false;
    }
    if (!_texture) Log::warning("bitmap-font", "font \"" + fntFile + "\" has no page picture");
    return _texture != nullptr;
}

bool BitmapFont::parseLine(const std::string& line, const std::string& folder) {
    const std::string kind = line.substr(0, line.find(' '));
    const auto fields = fieldsOf(line);
    if (kind == "common") {
        _lineHeight = number(fields, "lineHeight");
        _base = number(fields, "base");
    } else if (kind == "page" && number(fields, "id") == 0 && fields.count("file")) {
        _texture = TextureCache::getInstance()->addImage(folder + fields.at("file"));
        return _texture != nullptr;
    } else if (kind == "char") {
        Glyph glyph;
        glyph.rect = Rect(number(fields, "x"), number(fields, "y"), number(fields, "width"),
                          number(fields, "height"));
        glyph.xOffset = number(fields, "xoffset");
        glyph.yOffset = number(fields, "yoffset");
        glyph.xAdvance = number(fields, "xadvance");
        _glyphs[static_cast<uint32_t>(number(fields, "id"))] = glyph;
    } else if (kind == "kerning") {
        _kerning[pairKey(static_cast<uint32_t>(number(fields, "first")),
                         static_cast<uint32_t>(number(fields, "second")))] =
            number(fields, "amount");
    }
    return true;
}

const BitmapFont::Glyph* BitmapFont::glyph(uint32_t codepoint) const {
    const auto found = _glyphs.find(codepoint);
    return found != _glyphs.end() ? &found->second : nullptr;
}

float BitmapFont::kerning(uint32_t first, uint32_t second) const {
    const auto found = _kerning.find(pairKey(first, second));
    return found != _kerning.end() ? found->second : 0.0f;
}

}  // namespace fw
