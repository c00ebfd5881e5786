// The entry point shared by every registered parser and factory.
#include "config/Parser.h"

fw::Ref* Parser::parser(XmlContentNode* node) {
    fw::Ref* record = loadObj();
    parserAttr(node, record);
    parserChild(node, record);
    return record;
}
