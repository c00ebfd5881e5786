// The keyboard's focus: which control of the topmost screen or popup the arrow keys, Tab, Enter
// and Space act on, the key shortcuts of its controls, and the ring drawn round it once a key
// was used (a touch hides the ring again, so a player of the mouse sees the screens unchanged).
#pragma once

#include <vector>

#include "framework/base/Event.h"
#include "framework/base/Geometry.h"
#include "framework/base/RefPtr.h"

namespace fw {

class DrawContext;
class EventDispatcher;
class Node;

class FocusNavigator {
public:
    // Hears the dispatcher's key presses, and its touches, which hide the ring.
    void listenTo(EventDispatcher& dispatcher);
    // Lets go of every node it remembers (before the scene graph goes).
    void forget();

    // Acts on one key press; answers whether it did anything.
    bool handleKey(KeyCode key);
    // The control that holds the focus now, as the next key would find it (nullptr for none).
    Node* focusedControl() const;
    bool isRingShown() const { return _ringShown; }
    void hideRing();
    // The outline round the focused control, over everything, while the ring is shown.
    void drawRing(DrawContext& context) const;

    // What the focus moves over: the topmost focus scope on stage (the running scene when no
    // scope is), or nullptr while no scene runs or a transition does.
    static Node* currentScope();
    // The focusable controls of `scope`, in reading order: rows from the top, each from the
    // left (two controls share a row when their centres are closer than half their heights).
    static std::vector<Node*> controlsInReadingOrder(Node* scope);
    // The control an arrow leads to from `from`, among those whose centre lies past its centre
    // in the arrow's direction: first those in line with `from` across the arrow (the nearest
    // along it), then those within 45 degrees of it, then any on that side (the nearest, the
    // distance across counting twice); ties go to the first in reading order; nullptr when
    // nothing lies that way.
    static Node* neighbour(const std::vector<Node*>& controls, const Node* from, Vec2 direction);

private:
    // The last focus of each scope on stage, so a closing popup gives the focus back.
    struct Memory {
        const Node* scope;
        RefPtr<Node> focus;
        Vec2 centre;
    };

    Node* resolve(const Node* scope, const std::vector<Node*>& controls) const;
    const Memory* memoryOf(const Node* scope) const;
    void remember(const Node* scope, Node* focus);
    void forgetScopesOffStage();
    bool moveFocus(KeyCode key, const Node* scope, const std::vector<Node*>& controls, Node* focus);
    void showRing();

    std::vector<Memory> _memories;
    bool _ringShown = false;
};

}  // namespace fw
