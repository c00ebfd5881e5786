// The base of every event listener: which events it hears, whether it is enabled, and where it
// stands in the dispatch order (bound to a node, or with a fixed priority).
#pragma once

#include <string>

#include "framework/base/Ref.h"

namespace fw {

class Node;

class EventListener : public Ref {
public:
    enum class Kind { Custom, TouchOneByOne, Keyboard };

    Kind getKind() const { return _kind; }
    // Custom listeners hear the event of this name; the others a fixed id per kind.
    const std::string& getListenerId() const { return _listenerId; }

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Set by the dispatcher when the listener is added and cleared when it is removed.
    Node* getSceneGraphNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    bool isRegistered() const { return _registered; }

protected:
    EventListener(Kind kind, std::string listenerId)
        : _kind(kind), _listenerId(std::move(listenerId)) {}

private:
    friend class EventDispatcher;

    Kind _kind;
    std::string _listenerId;
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned _order = 0;
};

}  // namespace fw
