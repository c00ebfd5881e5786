// Parses one record element into a Sample.
#include "config/SampleParser.h"

#include "config/Sample.h"
#include "config/XmlContentNode.h"
#include "profile/StringKit.h"

// A record that is not a Sample is left untouched, and without an "id" attribute the sid keeps the
// value it already had.
void SampleParser::parserAttr(XmlContentNode* node, fw::Ref* record) {
    auto* sample = dynamic_cast<Sample*>(record);
    if (sample == nullptr) return;
    if (const auto id = node->getAttr("id")) sample->setSid(StringKit::parseInt(*id));
}

fw::Ref* SampleParser::loadObj() {
    return fw::create<Sample>();
}
