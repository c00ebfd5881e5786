// Sprite frames by name, read from property-list sprite sheets.
#include "framework/resources/SpriteFrameCache.h"

#include "framework/base/Log.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/PropertyList.h"
#include "framework/resources/TextureCache.h"

namespace fw {
namespace {

// Reads sprite sheets into frames that are looked up by name. Loading parses the list, fetches its
// texture, builds a frame from each entry in the layout of the sheet's format, and files those
// that fit the picture under their name and aliases. Two tables must stay in step: the frames by
// name, and for each loaded sheet a use count with the names it gave. The use count decides when a
// sheet goes, and the name lists decide which frames outlive a removal.
SpriteFrameCache* g_spriteFrameCache = nullptr;

Rect rectOf(const PropertyList& value) {
    const std::vector<float> n = value.numbers();
    // "{{2,4},{30,16}}" reads as 2, 4, 30, 16; a text with fewer than four numbers gives a default
    // rectangle rather than a partly filled one.
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

Vec2 pointOf(const PropertyList& value) {
    const std::vector<float> n = value.numbers();
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeOf(const PropertyList& value) {
    const Vec2 p = pointOf(value);
    return Size(p.x, p.y);
}

// One frame's entry, in the layout of the sheet's format (0 to 3).
SpriteFrame* frameFrom(const PropertyList& entry, int format, Texture2D* texture) {
    if (format == 0) {
        const Rect rect(entry["x"].asDouble(), entry["y"].asDouble(), entry["width"].asDouble(),
                        entry["height"].asDouble());
        const Vec2 offset(entry["offsetX"].asDouble(), entry["offsetY"].asDouble());
        // Negative sizes are taken by their magnitude. Missing ones read as 0, which makes the
        // frame fall back to its rectangle's size.
        const Size original(std::abs(entry["originalWidth"].asDouble()),
                            std::abs(entry["originalHeight"].asDouble()));
        return SpriteFrame::create(texture, rect, false, offset, original);
    }
    if (format == 3) {
        Rect rect = rectOf(entry["textureRect"]);
        // The separate sprite size wins over the one in the rectangle: "{{10,20},{64,32}}" with a
        // sprite size of "{60,30}" gives 60x30 at (10, 20).
        rect.size = sizeOf(entry["spriteSize"]).width > 0 ? sizeOf(entry["spriteSize"]) : rect.size;
        return SpriteFrame::create(texture, rect, entry["textureRotated"].asBool(),
                                   pointOf(entry["spriteOffset"]),
                                   sizeOf(entry["spriteSourceSize"]));
    }
    // Formats 1 and 2 share these keys, and any unknown format is read the same way.
    return SpriteFrame::create(texture, rectOf(entry["frame"]), entry["rotated"].asBool(),
                               pointOf(entry["offset"]), sizeOf(entry["sourceSize"]));
}

// Offsets and untrimmed sizes beyond this many pixels belong to no real sheet.
constexpr float kMaxPixels = 16384;

bool within(float value, float lowest, float highest) {
    // A NaN fails both comparisons, so it counts as out of range.
    return value >= lowest && value <= highest;
}

// The frame's place lies inside the sheet's picture (a turned frame is stored a quarter turned)
// and its offset and untrimmed size are those of a picture.
bool fitsTexture(const SpriteFrame& frame, const Texture2D& texture) {
    const Rect& rect = frame.getRect();
    const float wide = frame.isRotated() ? rect.size.height : rect.size.width;
    const float high = frame.isRotated() ? rect.size.width : rect.size.height;
    const float textureWide = float(texture.getPixelsWide());
    const float textureHigh = float(texture.getPixelsHigh());
    // The origin is checked first, then the size against the room left beyond it. A turned 60x30
    // frame at x = 100 takes 30 pixels across; a texture 128 wide leaves 28, so it is refused.
    return within(rect.origin.x, 0, textureWide) && within(rect.origin.y, 0, textureHigh) &&
           within(wide, 0, textureWide - rect.origin.x) &&
           within(high, 0, textureHigh - rect.origin.y) &&
           within(frame.getOffset().x, -kMaxPixels, kMaxPixels) &&
           within(frame.getOffset().y, -kMaxPixels, kMaxPixels) &&
           within(frame.getOriginalSize().width, 0, kMaxPixels) &&
           within(frame.getOriginalSize().height, 0, kMaxPixels);
}

// The sheet's texture file: beside the sheet, named by the metadata or after the sheet.
std::string textureFileOf(const std::string& plist, const PropertyList& root) {
    // A missing dictionary or key gives an empty value, so each lookup falls through to the next
    // choice.
    const PropertyList& metadata = root["metadata"];
    std::string name = metadata["realTextureFileName"].asString();
    if (name.empty()) name = metadata["textureFileName"].asString();
    if (name.empty()) {
        const size_t dot = plist.rfind('.');
        // "ui/menu.plist" gives "ui/menu.png"; without a dot the whole name is kept and the ending
        // added.
        return plist.substr(0, dot) + ".png";
    }
    const size_t slash = plist.rfind('/');
    // The metadata name is relative to the sheet: "menu-hd.png" in "ui/menu.plist" becomes
    // "ui/menu-hd.png".
    return slash == std::string::npos ? name : plist.substr(0, slash + 1) + name;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (g_spriteFrameCache == nullptr) g_spriteFrameCache = new SpriteFrameCache();
    return g_spriteFrameCache;
}

void SpriteFrameCache::destroyInstance() {
    delete g_spriteFrameCache;
    // Clearing the pointer lets the next getInstance() start a new, empty cache.
    g_spriteFrameCache = nullptr;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    addSheet(plist, "", false);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    addSheet(plist, textureFile, true);
}

void SpriteFrameCache::addSheet(const std::string& plist, const std::string& textureFile,
                                bool textureGiven) {
    // The path as written is the key. Loading it again only adds a use, which a removal must
    // match, and the texture named in that later call is not looked at.
    if (const auto loaded = _sheets.find(plist); loaded != _sheets.end()) {
        ++loaded->second.uses;
        return;
    }
    PropertyList root;
    // Every early return from here on comes before the sheet is registered, so a failed load
    // leaves no use count and can be tried again.
    if (!root.parse(FileUtils::getInstance()->getStringFromFile(plist)) || !root.isDict()) {
        Log::warning("sprite-frames", "missing or unreadable sprite sheet \"" + plist + "\"");
        return;
    }
    const std::string texturePath = textureGiven ? textureFile : textureFileOf(plist, root);
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (texture == nullptr) {
        Log::warning("sprite-frames",
                     "sheet \"" + plist + "\" has no texture \"" + texturePath + "\"");
        return;
    }
    // A sheet without a format number is read as format 0.
    const int format = root["metadata"]["format"].asInt(0);
    Sheet& sheet = _sheets[plist];
    sheet.uses = 1;
    auto& names = sheet.frameNames;
    int refused = 0;
    for (const auto& [name, entry] : root["frames"].entries()) {
        SpriteFrame* frame = frameFrom(entry, format, texture);
        if (frame == nullptr) continue;
        if (!fitsTexture(*frame, *texture)) {
            ++refused;
            continue;
        }
        frame->setName(name);
        _frames[name] = frame;
        names.insert(name);
        for (const PropertyList& alias : entry["aliases"].items()) {
            // Aliases share the one frame, which keeps its main name, and are listed with the
            // sheet so that they leave with it.
            _frames[alias.asString()] = frame;
            names.insert(alias.asString());
        }
    }
    if (refused > 0) {
        Log::warning("sprite-frames",
                     "sheet \"" + plist + "\": " + std::to_string(refused) +
                         " frames outside the picture or out of range were left out");
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr) return;
    // The first name stays: a frame added as "a" and then as "b" is found under both but still
    // answers "a".
    if (frame->getName().empty()) frame->setName(name);
    _frames[name] = frame;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return _sheets.count(plist) != 0;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    const auto found = _frames.find(name);
    return found != _frames.end() ? found->second.get() : nullptr;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (frame == nullptr) Log::warning("sprite-frames", "no sprite frame \"" + name + "\"");
    return frame;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const auto sheet = _sheets.find(plist);
    // With two uses, the first removal only lowers the count to 1; the second reaches 0 and goes
    // on to drop the frames.
    if (sheet == _sheets.end() || --sheet->second.uses > 0) return;
    // The names are moved out because erasing the sheet destroys its list. The sheet must be gone
    // before the loop, or it could itself count as another sheet listing the name.
    const std::unordered_set<std::string> names = std::move(sheet->second.frameNames);
    _sheets.erase(sheet);
    // A name that another loaded sheet also gives (two screens' sheets may share a frame name)
    // stays, so that sheet keeps all its frames.
    for (const std::string& name : names) {
        if (!isListedBySheet(name)) _frames.erase(name);
    }
}

int SpriteFrameCache::getSheetUses(const std::string& plist) const {
    const auto sheet = _sheets.find(plist);
    return sheet == _sheets.end() ? 0 : sheet->second.uses;
}

bool SpriteFrameCache::isListedBySheet(const std::string& name) const {
    for (const auto& [plist, sheet] : _sheets) {
        if (sheet.frameNames.count(name) != 0) return true;
    }
    return false;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    _frames.erase(name);
    // Unlisting the name as well means a frame added by hand under it later does not vanish when
    // the sheet is removed.
    for (auto& [plist, sheet] : _sheets)
        sheet.frameNames.erase(name);
}

// Frames hold a reference to their texture, so this has to run before unused textures are looked
// for, as ResourceCaches::releaseUnused does.
void SpriteFrameCache::removeUnusedSpriteFrames() {
    // Names are gathered first because erasing from the map while looping over it would invalidate
    // the loop's iterator.
    std::vector<std::string> unused;
    for (const auto& [name, frame] : _frames) {
        // A count of one means only this map holds the frame. Frames of loaded sheets stay even
        // then, since a sheet already loaded is not read again to bring them back.
        if (frame->getReferenceCount() == 1 && !isListedBySheet(name)) unused.push_back(name);
    }
    for (const std::string& name : unused)
        _frames.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    // The use counts go too, so the next load of any sheet reads its file afresh.
    _sheets.clear();
}

}  // namespace fw
