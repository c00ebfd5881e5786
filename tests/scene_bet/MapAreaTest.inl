// The depth-first search of MapAreaTest::findFirst.
#pragma once

#include "framework/scene/Node.h"

namespace fwtest {

template <class T>
T* MapAreaTest::findFirst(fw::Node* root) {
    if (root == nullptr) return nullptr;
    if (auto* found = dynamic_cast<T*>(root)) return found;
    for (fw::Node* child : root->getChildren()) {
        if (T* found = findFirst<T>(child)) return found;
    }
    return nullptr;
}

}  // namespace fwtest
