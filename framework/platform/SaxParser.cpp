// The SAX reader over expat: one expat parser per run, its callbacks forwarded to the delegate.
#include "framework/platform/SaxParser.h"

#include <expat.h>
#include <strings.h>

#include <array>
#include <climits>
#include <memory>

#include "framework/base/Log.h"
#include "framework/platform/SaxDelegate.h"
#include "framework/resources/FileUtils.h"

namespace fw {
namespace {

// Checks an encoding name, then feeds a whole text to expat and reports whether it parsed. A
// successful init has to come before either parse overload; the file overload reads the text and
// passes it to the buffer overload. Events reach the delegate during that call, on the caller's
// thread, so a document that fails halfway has already delivered the events before the error.
constexpr const char* kLogTag = "SaxParser";

// The document encodings expat reads without outside help.
constexpr std::array<const char*, 4> kSupportedEncodings = {"UTF-8", "UTF-16", "ISO-8859-1",
                                                            "US-ASCII"};

// The comparison ignores case, so "utf-8" matches "UTF-8"; a spelling such as "UTF8" does not.
bool isSupported(const char* encoding) {
    for (const char* name : kSupportedEncodings) {
        if (strcasecmp(name, encoding) == 0) return true;
    }
    return false;
}

struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};
using ParserHandle = std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserDeleter>;

// The user data expat hands back to each callback. It lives on the stack of parse, which is long
// enough because XML_Parse makes its callbacks before it returns.
struct Run {
    SaxParser* reader;
    SaxDelegate* delegate;
};

void onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto* run = static_cast<Run*>(data);
    run->delegate->startElement(run->reader, name, attributes);
}

void onEnd(void* data, const XML_Char* name) {
    auto* run = static_cast<Run*>(data);
    run->delegate->endElement(run->reader, name);
}

// The text is not null-terminated, so the length must travel with it. Expat may also split one
// stretch of text over several calls.
void onText(void* data, const XML_Char* text, int length) {
    auto* run = static_cast<Run*>(data);
    run->delegate->textHandler(run->reader, text, length);
}

}  // namespace

SaxParser::SaxParser() = default;

SaxParser::~SaxParser() = default;

bool SaxParser::init(const char* encoding) {
    // A failed init also cancels an earlier successful one, so parse refuses to run until a later
    // init succeeds.
    _ready = encoding != nullptr && isSupported(encoding);
    _encoding = _ready ? encoding : "";
    if (!_ready) {
        Log::warning(kLogTag, std::string("unsupported document encoding: ") +
                                  (encoding != nullptr ? encoding : "(none)"));
    }
    return _ready;
}

bool SaxParser::parse(const char* xmlData, size_t length) {
    if (!_ready) {
        Log::warning(kLogTag, "parse before a successful init");
        return false;
    }
    // A finished expat parser cannot take a second document without a reset; a new one for each
    // run lets the same reader parse again.
    ParserHandle parser(XML_ParserCreate(_encoding.c_str()));
    if (!parser) return false;
    Run run{this, _delegate};
    // The delegate is optional: without one, the run only checks that the document is well formed.
    if (_delegate != nullptr) {
        XML_SetUserData(parser.get(), &run);
        XML_SetElementHandler(parser.get(), onStart, onEnd);
        if (_delegate->readsText()) XML_SetCharacterDataHandler(parser.get(), onText);
    }
    // XML_Parse takes its length as an int, so a larger size must be refused before the cast
    // below.
    if (length > static_cast<size_t>(INT_MAX)) {
        Log::warning(kLogTag, "document too large");
        return false;
    }
    const int size = static_cast<int>(length);
    // XML_TRUE marks this as the last piece, which makes expat report a truncated document as an
    // error instead of waiting for more.
    if (XML_Parse(parser.get(), xmlData, size, XML_TRUE) == XML_STATUS_OK) return true;
    Log::warning(kLogTag, std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) +
                              " at line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) +
                              ", column " +
                              std::to_string(XML_GetCurrentColumnNumber(parser.get())));
    return false;
}

bool SaxParser::parse(const std::string& filename) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(filename);
    if (text.empty()) Log::warning(kLogTag, "no document in " + filename);
    return !text.empty() && parse(text.data(), text.size());
}

}  // namespace fw
