// The XML property-list format that sprite sheets and particle descriptions come in: a tree of
// dictionaries, arrays, strings, numbers and booleans, read with expat.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fw {

class PropertyList {
public:
    enum class Type { None, Dict, Array, String, Integer, Real, Bool };

    // Parses a whole document; false (and an empty list) when it is not a readable plist.
    bool parse(const std::string& text);

    Type type() const { return _type; }
    bool isDict() const { return _type == Type::Dict; }
    // A dictionary entry, or an empty value when there is none.
    const PropertyList& operator[](const std::string& key) const;
    const std::vector<std::pair<std::string, PropertyList>>& entries() const { return _entries; }
    const std::vector<PropertyList>& items() const { return _items; }

    // Read as the type asked for: numbers from numeric text, booleans from true/false or a number.
    // A number that is not finite, or an integer beyond 32 bits, reads as the fallback.
    const std::string& asString() const { return _text; }
    double asDouble(double fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;
    // Every number in a text such as "{{1,2},{3,4}}", in order (one beyond a float reads as 0).
    std::vector<float> numbers() const;

private:
    friend class PropertyListBuilder;

    Type _type = Type::None;
    std::string _text;
    std::vector<std::pair<std::string, PropertyList>> _entries;
    std::vector<PropertyList> _items;
};

}  // namespace fw
