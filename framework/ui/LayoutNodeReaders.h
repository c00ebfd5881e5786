// The table of node kinds a layout file can describe: each type name maps to a reader that
// makes the node from its description (pictures, fonts, texts, widget settings). The loader
// then applies the fields every node shares and builds the children.
#pragma once

#include <optional>
#include <string>

#include "framework/ui/JsonFields.h"
#include "framework/ui/TextFont.h"

namespace fw {
class Node;
}

namespace fw::ui {

using NodeReader = Node* (*)(const json::Value& description);

// Applies the fields every node shares (tag, name, size, anchor, position, scale, rotation,
// visibility, opacity, colour), each only when the description gives it.
void applyCommonFields(Node* node, const json::Value& description);

// The reader of a type name, or nullptr for a type the table does not know.
NodeReader findNodeReader(const std::string& type);

// The TrueType font a node of this description draws its text in, as its reader opens it;
// nothing for a node that draws no TrueType text.
std::optional<TextFont> fontOfDescription(const json::Value& description);

}  // namespace fw::ui
