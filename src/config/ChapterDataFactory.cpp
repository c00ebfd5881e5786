// The factory of chapter records; registers the chapter parser and factory by element name.
#include "config/ChapterDataFactory.h"

#include "config/ChapterDataParser.h"
#include "config/XmlParser.h"

ChapterDataFactory* ChapterDataFactory::instance = nullptr;

namespace {

[[maybe_unused]] const bool registered = [] {
    XmlParser::registerNew<ChapterDataParser>(ChapterDataParser::className);
    auto* factory = XmlParser::registerNew<ChapterDataFactory>(ChapterDataFactory::className);
    if (ChapterDataFactory::instance == nullptr) ChapterDataFactory::instance = factory;
    return true;
}();

}  // namespace
