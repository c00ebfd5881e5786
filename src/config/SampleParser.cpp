// Parses one record element into a Sample.
#include "config/SampleParser.h"

#include "config/Sample.h"
#include "config/XmlContentNode.h"
#include "profile/StringKit.h"

void SampleParser::parserAttr(XmlContentNode* node, fw::Ref* record) {
    auto* sample = dynamic_cast<Sample*>(record);
    if (sample == nullptr) return;
    if (const std::string* id = node->getAttr("id")) sample->setSid(StringKit::parseInt(*id));
}

void SampleParser::readText(XmlContentNode* node, const char* name, std::string& field) {
    if (const std::string* value = node->getAttr(name)) field = *value;
}

void SampleParser::readNumber(XmlContentNode* node, const char* name, int& field) {
    if (const std::string* value = node->getAttr(name)) field = StringKit::parseInt(*value);
}

void SampleParser::readNumberList(XmlContentNode* node, const char* name, std::vector<int>& field) {
    if (const std::string* value = node->getAttr(name)) {
        StringKit::setIntegerArrayFromString(field, *value, ",");
    }
}

fw::Ref* SampleParser::loadObj() {
    return fw::create<Sample>();
}
