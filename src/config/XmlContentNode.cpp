// One element of an XML file as the registry sees it.
#include "config/XmlContentNode.h"

#include <cstring>

void XmlContentNode::setAttributes(const char* const* pairs) {
    _attributeText.clear();
    _attributes.clear();
    if (pairs == nullptr) return;
    // Each name and value is measured once (the views hold only their lengths at first), the
    // block is sized from them and filled, and the views then point into it: it never moves.
    size_t count = 0;
    while (pairs[2 * count] != nullptr)
        ++count;
    _attributes.reserve(count);
    size_t total = 0;
    for (const char* const* p = pairs; p[0] != nullptr; p += 2) {
        const size_t name = std::strlen(p[0]);
        const size_t value = p[1] != nullptr ? std::strlen(p[1]) : 0;
        _attributes.push_back({std::string_view(nullptr, name), std::string_view(nullptr, value)});
        total += name + value;
    }
    _attributeText.resize(total);
    char* at = _attributeText.data();
    const char* const* p = pairs;
    for (Attribute& attribute : _attributes) {
        std::memcpy(at, p[0], attribute.name.size());
        attribute.name = std::string_view(at, attribute.name.size());
        at += attribute.name.size();
        if (p[1] != nullptr) std::memcpy(at, p[1], attribute.value.size());
        attribute.value = std::string_view(at, attribute.value.size());
        at += attribute.value.size();
        p += 2;
    }
}

std::optional<std::string_view> XmlContentNode::getAttr(std::string_view attributeName) const {
    for (const Attribute& attribute : _attributes) {
        if (attribute.name == attributeName) return attribute.value;
    }
    return std::nullopt;
}
