// One element of an XML file as the registry sees it: its name, its attributes as texts in
// document order and its child elements in document order. Character data is not kept.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/RefPtr.h"

class XmlContentNode : public fw::Ref {
public:
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };

    bool init() { return true; }

    // Takes the attributes as the reader hands them over (name, value, ..., null), copied into
    // one block that holds their views and then their texts.
    void setAttributes(const char* const* pairs);
    // The attribute's value, or none when the element has no such attribute.
    std::optional<std::string_view> getAttr(std::string_view attributeName) const;
    std::span<const Attribute> getAttributes() const { return _attributes; }

    std::string elementName;
    std::vector<fw::RefPtr<XmlContentNode>> children;
    XmlContentNode* parent = nullptr;  // not owned; none for a top-level element

private:
    // The views first, then every name and value one after the other; one allocation a node.
    std::unique_ptr<char[]> _block;
    std::span<Attribute> _attributes;
};
