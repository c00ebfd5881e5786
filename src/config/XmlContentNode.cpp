// One element of an XML file as the registry sees it.
#include "config/XmlContentNode.h"

const std::string* XmlContentNode::getAttr(const std::string& attributeName) const {
    const auto found = attributes.find(attributeName);
    return found == attributes.end() ? nullptr : &found->second;
}
