// The XML property-list format, read with expat.
#include "framework/resources/PropertyList.h"

#include <expat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "framework/base/CheckedNumber.h"

namespace fw {

// Builds the tree while expat reports elements: a stack of open containers and the key that
// waits for its value. A document nested deeper than kMaxDepth stops the parse (it is refused
// whole), so neither reading nor freeing the tree can exhaust the stack.
class PropertyListBuilder {
public:
    // Counts open values, so 64 may be nested and the start of a 65th stops the parse.
    static constexpr size_t kMaxDepth = 64;

    PropertyListBuilder(PropertyList& root, XML_Parser parser) : _root(root), _parser(parser) {}

    void start(const char* name) {
        static const std::map<std::string, PropertyList::Type> kTypes = {
            {"dict", PropertyList::Type::Dict},     {"array", PropertyList::Type::Array},
            {"string", PropertyList::Type::String}, {"integer", PropertyList::Type::Integer},
            {"real", PropertyList::Type::Real},     {"true", PropertyList::Type::Bool},
            {"false", PropertyList::Type::Bool},    {"date", PropertyList::Type::String},
            {"data", PropertyList::Type::String},
        };
        // Drops the white space between tags, which would otherwise lead the next key or value.
        _text.clear();
        if (std::strcmp(name, "key") == 0) return;
        const auto found = kTypes.find(name);
        if (found == kTypes.end()) return;
        if (_stack.size() >= kMaxDepth) {
            // XML_FALSE makes the stop final: XML_Parse then reports an error and parse discards
            // the tree.
            XML_StopParser(_parser, XML_FALSE);
            return;
        }
        PropertyList value;
        value._type = found->second;
        if (std::strcmp(name, "true") == 0) value._text = "true";
        if (std::strcmp(name, "false") == 0) value._text = "false";
        // The stored pointer stays valid while its element is open, because place adds only to the
        // innermost container and so the parent cannot grow until this value is popped.
        _stack.push_back(place(std::move(value)));
    }

    void end(const char* name) {
        if (std::strcmp(name, "key") == 0) {
            // The key waits here until place uses it for the next value put in a dict.
            _key = _text;
            return;
        }
        // The plist wrapper was never pushed, so its end must not pop anything.
        if (_stack.empty() || std::strcmp(name, "plist") == 0) return;
        PropertyList* value = _stack.back();
        // Containers hold no text of their own, and a Bool already got its "true" or "false" in
        // start, which the empty element text would wipe out.
        if (value->_type != PropertyList::Type::Dict && value->_type != PropertyList::Type::Array &&
            value->_type != PropertyList::Type::Bool) {
            value->_text = _text;
        }
        _stack.pop_back();
        _text.clear();
    }

    // Expat may deliver one run of text in several pieces, so they are joined.
    void text(const char* data, int length) { _text.append(data, static_cast<size_t>(length)); }

private:
    // Puts a new value in its container (or at the root) and answers where it now lives.
    PropertyList* place(PropertyList value) {
        if (_stack.empty()) {
            _root = std::move(value);
            return &_root;
        }
        PropertyList* container = _stack.back();
        if (container->_type == PropertyList::Type::Array) {
            container->_items.push_back(std::move(value));
            return &container->_items.back();
        }
        // A repeated key adds a second entry instead of replacing the first; lookups by key find
        // the first.
        container->_entries.emplace_back(_key, std::move(value));
        return &container->_entries.back().second;
    }

    PropertyList& _root;
    XML_Parser _parser;
    std::vector<PropertyList*> _stack;
    std::string _key;
    std::string _text;
};

namespace {

void XMLCALL onStart(void* user, const XML_Char* name, const XML_Char**) {
    static_cast<PropertyListBuilder*>(user)->start(name);
}
void XMLCALL onEnd(void* user, const XML_Char* name) {
    static_cast<PropertyListBuilder*>(user)->end(name);
}
void XMLCALL onText(void* user, const XML_Char* data, int length) {
    static_cast<PropertyListBuilder*>(user)->text(data, length);
}

}  // namespace

// Replaces whatever this object held, even when parsing fails. The builder writes straight into
// this object through the three callbacks, so a failed parse has to reset it again.
bool PropertyList::parse(const std::string& text) {
    *this = PropertyList();
    if (text.empty()) return false;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (parser == nullptr) return false;
    PropertyListBuilder builder(*this, parser);
    XML_SetUserData(parser, &builder);
    XML_SetElementHandler(parser, onStart, onEnd);
    XML_SetCharacterDataHandler(parser, onText);
    const bool ok = XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) != 0;
    XML_ParserFree(parser);
    if (!ok) *this = PropertyList();
    // Well-formed XML without a known value element leaves the type at None and counts as a
    // failure.
    return ok && _type != Type::None;
}

// A missing key gives a shared empty value instead of an error, so chained lookups such as
// list["a"]["b"] work when "a" is absent.
const PropertyList& PropertyList::operator[](const std::string& key) const {
    static const PropertyList kNone;
    for (const auto& [name, value] : _entries) {
        if (name == key) return value;
    }
    return kNone;
}

double PropertyList::asDouble(double fallback) const {
    if (_type == Type::Bool) return _text == "true" ? 1 : 0;
    if (_text.empty()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(_text.c_str(), &end);
    // An unmoved end means no number was found. Trailing text is ignored, so "12px" gives 12,
    // while "abc" and infinity give the fallback.
    return end == _text.c_str() || !std::isfinite(value) ? fallback : value;
}

// Goes through double, so "3.0e2" is understood; a value checkedNumber refuses gives the fallback.
int PropertyList::asInt(int fallback) const {
    return checkedNumber<int>(asDouble(fallback)).value_or(fallback);
}

// Text other than the two words is read as a number: "2" is true, "0" is false, and "yes" gives
// the fallback.
bool PropertyList::asBool(bool fallback) const {
    if (_type == Type::None) return fallback;
    if (_text == "true") return true;
    if (_text == "false") return false;
    return asDouble(fallback ? 1 : 0) != 0;
}

// Collects numbers from text with any separators by stepping over one character wherever none
// starts: "{{10,20},{30,40}}" gives 10, 20, 30, 40.
std::vector<float> PropertyList::numbers() const {
    std::vector<float> values;
    const char* p = _text.c_str();
    while (*p != '\0') {
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        if (end != p) {
            // An overflowing number such as "1e99" becomes 0 rather than being dropped, so the
            // later numbers keep their positions.
            values.push_back(std::isfinite(value) ? value : 0.0f);
            p = end;
        } else {
            ++p;
        }
    }
    return values;
}

}  // namespace fw
