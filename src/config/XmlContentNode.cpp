// One element of an XML file as the registry sees it.
#include "config/XmlContentNode.h"

#include <cstring>

void XmlContentNode::setAttributes(const char* const* pairs) {
    _attributeText.clear();
    _attributes.clear();
    if (pairs == nullptr) return;
    size_t total = 0, count = 0;
    for (const char* const* p = pairs; p[0] != nullptr; p += 2, ++count)
        total += std::strlen(p[0]) + (p[1] != nullptr ? std::strlen(p[1]) : 0);
    // Sized once, so the views into it stay put.
    _attributeText.reserve(total);
    _attributes.reserve(count);
    for (const char* const* p = pairs; p[0] != nullptr; p += 2) {
        const size_t nameAt = _attributeText.size();
        _attributeText.append(p[0]);
        const size_t valueAt = _attributeText.size();
        if (p[1] != nullptr) _attributeText.append(p[1]);
        const std::string_view text(_attributeText);
        _attributes.push_back({text.substr(nameAt, valueAt - nameAt),
                               text.substr(valueAt, _attributeText.size() - valueAt)});
    }
}

std::optional<std::string_view> XmlContentNode::getAttr(std::string_view attributeName) const {
    for (const Attribute& attribute : _attributes) {
        if (attribute.name == attributeName) return attribute.value;
    }
    return std::nullopt;
}
