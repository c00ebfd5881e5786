// Typed, forgiving reads of layout fields from a JSON object.
#include "framework/ui/JsonFields.h"

#include <algorithm>

#include "framework/base/CheckedNumber.h"
#include "framework/base/Log.h"

namespace fw::ui::json {

namespace {

// Reads layout values by key and returns the caller's fallback when a field is absent or has the
// wrong type, so callers need no checks of their own. Every keyed reader looks its field up
// through field(), and numbers are range-checked before use, with a warning when refused. These
// two empty values live as long as the program because array() and object() return references to
// them.
const Value kEmptyArray = Value::array();
const Value kEmptyObject = Value::object();

// The pointer leads into the given object and is valid only while that stays unchanged. A value
// that isn't an object counts as having no fields.
const Value* field(const Value& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

void warnOutOfRange(const char* key, const Value& value) {
    Log::warning("LayoutLoader", "layout number " + value.dump() + " (" + key +
                                     ") is out of range; the default is used");
}

// Every layout number ends up in a float or an int, so one beyond a float's range is refused.
double numberIn(const Value& value, const char* key, double fallback) {
    if (!value.is_number()) return fallback;
    // The check is against float, but the value is returned as the full double.
    if (checkedNumber<float>(value.get<double>())) return value.get<double>();
    warnOutOfRange(key, value);
    return fallback;
}

// Clamps before narrowing, so 300 gives 255 and -5 gives 0 instead of wrapping round; fractions
// are cut off. Anything that isn't a number counts as 255.
uint8_t channel(const Value& value) {
    return static_cast<uint8_t>(std::clamp(asNumber(value, 255), 0.0, 255.0));
}

}  // namespace

bool has(const Value& object, const char* key) {
    return field(object, key) != nullptr;
}

double asNumber(const Value& value, double fallback) {
    // List elements have no key, so the warning names "a list" instead.
    return numberIn(value, "a list", fallback);
}

// A single number fills both axes, so 3 reads as (3, 3). In a list each element falls back
// separately: [5, "x"] with fallback (1, 2) gives (5, 2). Elements after the second are ignored.
Vec2 asVec2(const Value& value, const Vec2& fallback) {
    if (value.is_number()) {
        const auto both = float(asNumber(value, fallback.x));
        return Vec2(both, both);
    }
    if (!value.is_array() || value.size() < 2) return fallback;
    return Vec2(float(asNumber(value[0], fallback.x)), float(asNumber(value[1], fallback.y)));
}

double number(const Value& object, const char* key, double fallback) {
    const Value* value = field(object, key);
    return value == nullptr ? fallback : numberIn(*value, key, fallback);
}

// Checks against int rather than going through numberIn: 3000000000 fits a float but not a 32-bit
// int, so it is refused here.
int integer(const Value& object, const char* key, int fallback) {
    const Value* value = field(object, key);
    if (value == nullptr || !value->is_number()) return fallback;
    if (const auto checked = checkedNumber<int>(value->get<double>())) return *checked;
    warnOutOfRange(key, *value);
    return fallback;
}

// Only a real JSON boolean counts; 1 or "true" gives the fallback.
bool boolean(const Value& object, const char* key, bool fallback) {
    const Value* value = field(object, key);
    return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string text(const Value& object, const char* key, const std::string& fallback) {
    const Value* value = field(object, key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : fallback;
}

Vec2 vec2(const Value& object, const char* key, const Vec2& fallback) {
    const Value* value = field(object, key);
    return value == nullptr ? fallback : asVec2(*value, fallback);
}

// Read as a vector, so a single number gives a square.
Size size(const Value& object, const char* key, const Size& fallback) {
    const Vec2 read = vec2(object, key, Vec2(fallback.width, fallback.height));
    return Size(read.x, read.y);
}

// A list shorter than three gives the whole fallback, but a bad element in a long enough list
// becomes 255, not the fallback's channel.
Color3B color3(const Value& object, const char* key, const Color3B& fallback) {
    const Value* value = field(object, key);
    if (value == nullptr || !value->is_array() || value->size() < 3) return fallback;
    return Color3B{channel((*value)[0]), channel((*value)[1]), channel((*value)[2])};
}

Color4B color4(const Value& object, const char* key, const Color4B& fallback) {
    const Value* value = field(object, key);
    if (value == nullptr || !value->is_array() || value->size() < 3) return fallback;
    // With three elements the colour is opaque, whatever alpha the fallback has.
    const uint8_t alpha = value->size() > 3 ? channel((*value)[3]) : 255;
    return Color4B(channel((*value)[0]), channel((*value)[1]), channel((*value)[2]), alpha);
}

// Returns a reference into the caller's JSON, which must outlive it. A missing list reads as
// empty, so it can be looped over directly.
const Value& array(const Value& object, const char* key) {
    const Value* value = field(object, key);
    return value != nullptr && value->is_array() ? *value : kEmptyArray;
}

// The empty object for a missing field lets nested reads be chained; each further read then gives
// its own fallback.
const Value& object(const Value& object, const char* key) {
    const Value* value = field(object, key);
    return value != nullptr && value->is_object() ? *value : kEmptyObject;
}

}  // namespace fw::ui::json
