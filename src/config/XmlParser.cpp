// Reads an XML configuration file into elements and dispatches them through the registry.
#include "config/XmlParser.h"

#include "config/Parser.h"
#include "config/XmlContentNode.h"
#include "framework/base/Log.h"
#include "framework/platform/SaxParser.h"
#include "framework/resources/FileUtils.h"

XmlParser* XmlParser::createWithFile(const std::string& path) {
    // The new reader starts with one reference: a failed set-up releases it, a successful one
    // leaves it to the autorelease pool, so a caller that keeps the reader must retain it.
    auto* reader = new XmlParser();
    if (!reader->initWithFile(path)) {
        reader->release();
        return nullptr;
    }
    reader->autorelease();
    return reader;
}

XmlParser::XmlParser() = default;
XmlParser::~XmlParser() = default;

bool XmlParser::initWithFile(const std::string& path) {
    auto* files = fw::FileUtils::getInstance();
    return initWithText(files->getStringFromFile(files->fullPathForFilename(path)));
}

bool XmlParser::initWithText(const std::string& text) {
    fw::SaxParser reader;
    if (!reader.init("UTF-8")) return false;
    reader.setDelegator(this);
    // A failed parse dispatches nothing, so no parser sees half a tree, yet the answer is still
    // true. The tree is released either way.
    if (reader.parse(text.data(), text.size())) dispatchTopLevelNodes();
    releaseTree();
    return true;
}

void XmlParser::startElement(void* context, const char* tagName, const char** attributes) {
    // With 64 elements open, the next one is skipped. From then on skippedDepth counts it and
    // whatever opens inside it, so that their end tags are used up before currentElement moves
    // again; only the outermost one is logged.
    if (depth >= kMaxDepth || skippedDepth > 0) {
        if (skippedDepth++ == 0) fw::Log::warning("XmlParser", "elements nested too deep skipped");
        return;
    }
    // The tree holds the only reference, so releasing the top-level nodes frees it at once.
    auto* node = new XmlContentNode();
    node->parent = currentElement;
    (currentElement != nullptr ? currentElement->children : topLevelNodes).emplace_back(node);
    node->release();
    currentElement = node;
    ++depth;
    node->elementName = tagName;
    node->setAttributes(attributes);
}

void XmlParser::endElement(void* context, const char* tagName) {
    if (skippedDepth > 0) {
        --skippedDepth;
        return;
    }
    if (currentElement == nullptr || currentElement->elementName != tagName) return;
    currentElement = currentElement->parent;
    --depth;
}

std::map<std::string, fw::RefPtr<Parser>>& XmlParser::parserDic() {
    // A function-local static exists as soon as it is asked for, so initialisers in other source
    // files can register at start-up in whatever order they run.
    static std::map<std::string, fw::RefPtr<Parser>> registry;
    return registry;
}

Parser* XmlParser::registerParser(const std::string& name, Parser* parser) {
    return parserDic().try_emplace(name, parser).first->second.get();
}

Parser* XmlParser::findParser(const std::string& name) {
    const auto& registry = parserDic();
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : found->second.get();
}

void XmlParser::dispatchTopLevelNodes() {
    for (const auto& node : topLevelNodes) {
        // An element name without a registered parser is passed over silently.
        if (Parser* parser = findParser(node->elementName)) parser->parser(node);
    }
}

void XmlParser::releaseTree() {
    topLevelNodes.clear();
    // This plain pointer leads into the tree just released, so it must be cleared with it.
    currentElement = nullptr;
    depth = 0;
    skippedDepth = 0;
}
