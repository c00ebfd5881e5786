// One element of an XML file as the registry sees it: its name, its attributes as texts and its
// child elements in document order. Character data is not kept.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/base/RefPtr.h"

class XmlContentNode : public fw::Ref {
public:
    bool init() { return true; }

    // The attribute's value, or none when the element has no such attribute.
    const std::string* getAttr(const std::string& attributeName) const;

    std::string elementName;
    std::vector<fw::RefPtr<XmlContentNode>> children;
    std::map<std::string, std::string> attributes;
    XmlContentNode* parent = nullptr;  // not owned; none for a top-level element
};
