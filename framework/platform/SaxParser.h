// An event-driven XML reader over expat. Set it up for an encoding, give it a delegate, run it
// over a text or a file: it answers whether the whole document parsed.
#pragma once

#include <cstddef>
#include <string>

namespace fw {

class SaxDelegate;

class SaxParser {
public:
    SaxParser();
    ~SaxParser();
    SaxParser(const SaxParser&) = delete;
    SaxParser& operator=(const SaxParser&) = delete;

    // Prepares the reader for the given document encoding ("UTF-8"); false when it cannot.
    bool init(const char* encoding);
    void setDelegator(SaxDelegate* delegate) { _delegate = delegate; }
    // True when the text is one well-formed document; empty text is not.
    bool parse(const char* xmlData, size_t length);
    // Reads the file found through the search paths; an absent file parses as empty text.
    bool parse(const std::string& filename);

private:
    SaxDelegate* _delegate = nullptr;
    std::string _encoding;
    bool _ready = false;
};

}  // namespace fw
