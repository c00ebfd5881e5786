// Typed, forgiving reads of layout fields from a JSON object: a field that is absent or of the
// wrong kind gives the default, so a hand-edited layout never throws or crashes the loader.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "framework/base/Color.h"
#include "framework/base/Geometry.h"

namespace fw::ui::json {

using Value = nlohmann::json;

bool has(const Value& object, const char* key);
double number(const Value& object, const char* key, double fallback);
int integer(const Value& object, const char* key, int fallback);
bool boolean(const Value& object, const char* key, bool fallback);
std::string text(const Value& object, const char* key, const std::string& fallback = "");
// [x, y]; a single number n reads as (n, n).
Vec2 vec2(const Value& object, const char* key, const Vec2& fallback);
Size size(const Value& object, const char* key, const Size& fallback);
// [r, g, b] or [r, g, b, a], each 0..255.
Color3B color3(const Value& object, const char* key, const Color3B& fallback);
Color4B color4(const Value& object, const char* key, const Color4B& fallback);
// The field when it is an array or an object, else an empty value of that kind.
const Value& array(const Value& object, const char* key);
const Value& object(const Value& object, const char* key);

// Reads of bare values (array elements).
double asNumber(const Value& value, double fallback);
Vec2 asVec2(const Value& value, const Vec2& fallback);

}  // namespace fw::ui::json
