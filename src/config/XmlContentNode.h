// One element of an XML file as the registry sees it: its name, its attributes as texts in
// document order and its child elements in document order. Character data is not kept.
#pragma once

#include <optional>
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
    // one block of text.
    void setAttributes(const char* const* pairs);
    // The attribute's value, or none when the element has no such attribute.
    std::optional<std::string_view> getAttr(std::string_view attributeName) const;
    const std::vector<Attribute>& getAttributes() const { return _attributes; }

    std::string elementName;
    std::vector<fw::RefPtr<XmlContentNode>> children;
    XmlContentNode* parent = nullptr;  // not owned; none for a top-level element

private:
    std::string _attributeText;  // every name and value, one after the other
    std::vector<Attribute> _attributes;
};
