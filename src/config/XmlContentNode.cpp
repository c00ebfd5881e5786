// One element of an XML file as the registry sees it.
#include "config/XmlContentNode.h"

#include <cstring>
#include <new>
#include <vector>

void XmlContentNode::setAttributes(const char* const* pairs) {
    _attributes = {};
    _block.reset();
    if (pairs == nullptr) return;
    size_t count = 0;
    while (pairs[2 * count] != nullptr)
        ++count;
    // Each name and value is measured once, into a list on the stack for any usual element; the
    // block is sized from the lengths and filled, and the views point into it: it never moves.
    constexpr size_t kUsualCount = 32;
    size_t usual[2 * kUsualCount];
    std::vector<size_t> many(count > kUsualCount ? 2 * count : 0);
    size_t* lengths = many.empty() ? usual : many.data();
    size_t total = 0;
    for (size_t i = 0; i < 2 * count; ++i) {
        lengths[i] = pairs[i] != nullptr ? std::strlen(pairs[i]) : 0;
        total += lengths[i];
    }
    const size_t views = count * sizeof(Attribute);
    _block = std::make_unique_for_overwrite<char[]>(views + total);
    _attributes = {new (_block.get()) Attribute[count], count};
    char* at = _block.get() + views;
    const auto copy = [&at](const char* text, size_t length) {
        if (length > 0) std::memcpy(at, text, length);
        const std::string_view view(at, length);
        at += length;
        return view;
    };
    for (size_t i = 0; i < count; ++i) {
        _attributes[i].name = copy(pairs[2 * i], lengths[2 * i]);
        _attributes[i].value = copy(pairs[2 * i + 1], lengths[2 * i + 1]);
    }
}

std::optional<std::string_view> XmlContentNode::getAttr(std::string_view attributeName) const {
    for (const Attribute& attribute : _attributes) {
        if (attribute.name == attributeName) return attribute.value;
    }
    return std::nullopt;
}
