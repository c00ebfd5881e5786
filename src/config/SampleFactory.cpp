// A container of records keyed by sid; registers the generic "sample" and "SampleFactory" names.
#include "config/SampleFactory.h"

#include "config/Sample.h"
#include "config/SampleParser.h"
#include "config/XmlContentNode.h"
#include "config/XmlParser.h"

namespace {

[[maybe_unused]] const bool registered = [] {
    XmlParser::registerNew<SampleParser>(SampleParser::className);
    XmlParser::registerNew<SampleFactory>(SampleFactory::className);
    return true;
}();

}  // namespace

SampleFactory::~SampleFactory() = default;

void SampleFactory::setSample(Sample* record) {
    if (record != nullptr) dictionary[record->getSid()] = record;
}

Sample* SampleFactory::getSample(int sid) const {
    const auto found = dictionary.find(sid);
    return found == dictionary.end() ? nullptr : found->second.get();
}

Sample* SampleFactory::createSample(int sid) const {
    const Sample* stored = getSample(sid);
    return stored == nullptr ? nullptr : stored->copyWithZone(nullptr);
}

void SampleFactory::parserChild(XmlContentNode* node, fw::Ref* record) {
    // Records of one kind come in runs: the registry is asked once per run.
    const std::string* lastName = nullptr;
    Parser* parser = nullptr;
    for (const auto& child : node->children) {
        if (lastName == nullptr || *lastName != child->elementName) {
            parser = XmlParser::findParser(child->elementName);
            lastName = &child->elementName;
        }
        if (parser == nullptr) continue;
        Sample* record = dynamic_cast<Sample*>(parser->parser(child));
        if (record != nullptr && accepts(*record)) setSample(record);
    }
}
