// What a SAX reader reports while it reads an XML text: element starts (with their attributes as
// a null-terminated array of name, value, name, value ... in document order), element ends and
// character data. `context` is the reader itself.
#pragma once

namespace fw {

class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;
    virtual void startElement(void* context, const char* name, const char** attributes) = 0;
    virtual void endElement(void* context, const char* name) = 0;
    virtual void textHandler(void* context, const char* text, int length) = 0;
    // False for a delegate that ignores character data: the reader then asks expat for none,
    // which saves gathering the text between elements.
    virtual bool readsText() const { return true; }
};

}  // namespace fw
