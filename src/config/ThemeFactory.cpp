// The factory of card skins; registers the theme parser and factory by element name.
#include "config/ThemeFactory.h"

#include "config/ThemeParser.h"
#include "config/XmlParser.h"

ThemeFactory* ThemeFactory::instance = nullptr;

namespace {

[[maybe_unused]] const bool registered = [] {
    XmlParser::registerNew<ThemeParser>(ThemeParser::className);
    auto* factory = XmlParser::registerNew<ThemeFactory>(ThemeFactory::className);
    if (ThemeFactory::instance == nullptr) ThemeFactory::instance = factory;
    return true;
}();

}  // namespace
