// Reads an XML configuration file with the framework's SAX reader into a tree of elements, then
// hands each top-level element to the parser registered for its name (the registry), so that
// the registered factories fill themselves with records.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/base/RefPtr.h"
#include "framework/platform/SaxDelegate.h"

class Parser;
class XmlContentNode;

class XmlParser : public fw::Ref, public fw::SaxDelegate {
public:
    // Elements nested deeper than this are skipped, so that no document can exhaust the stack.
    static constexpr int kMaxDepth = 64;

    // A reader that has read `path` (found through the search paths), or none when the SAX
    // reader could not be set up. An absent or malformed file still answers a reader.
    static XmlParser* createWithFile(const std::string& path);
    bool init() { return true; }
    XmlParser();
    ~XmlParser() override;
    bool initWithFile(const std::string& path);
    // The same reading over a text already in memory.
    bool initWithText(const std::string& text);

    void startElement(void* context, const char* tagName, const char** attributes) override;
    void endElement(void* context, const char* tagName) override;
    void textHandler(void* context, const char* text, int length) override {}
    bool readsText() const override { return false; }  // records live in attributes only

    // The registry: element name -> parser, created on first use and kept for the whole run.
    static std::map<std::string, fw::RefPtr<Parser>>& parserDic();
    // Registers `parser` under `name` unless the name is taken; answers the registered object.
    static Parser* registerParser(const std::string& name, Parser* parser);
    static Parser* findParser(const std::string& name);
    // Registers a new T under `name`; the registry holds its only reference.
    template <class T>
    static T* registerNew(const std::string& name) {
        auto* created = new T();
        Parser* kept = registerParser(name, created);
        created->release();
        return dynamic_cast<T*>(kept);
    }

private:
    void dispatchTopLevelNodes();
    void releaseTree();

    XmlContentNode* currentElement = nullptr;  // innermost open element, not owned
    std::vector<fw::RefPtr<XmlContentNode>> topLevelNodes;
    int depth = 0;
    int skippedDepth = 0;  // open elements below kMaxDepth that were not kept
};
