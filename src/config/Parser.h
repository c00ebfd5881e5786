// What the XML registry maps an element name to: an object that turns one element into a record
// (or, for a factory, into the records of its children). parser() is the one entry point.
#pragma once

#include "framework/base/Ref.h"

class XmlContentNode;

class Parser : public fw::Ref {
public:
    // loadObj(), then parserAttr() and parserChild() on its result; answers that result.
    fw::Ref* parser(XmlContentNode* node);

    virtual void parserAttr(XmlContentNode* node, fw::Ref* record) = 0;
    virtual void parserChild(XmlContentNode* node, fw::Ref* record) = 0;
    // A new autoreleased record, or none for a container.
    virtual fw::Ref* loadObj() = 0;
};
