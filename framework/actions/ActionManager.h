// Runs the actions of every node: steps them each frame, removes the finished ones, and pauses
// a node's actions while the node is off stage. An action started during a frame starts counting
// time from that frame, so its duration is measured from the moment it was run.
#pragma once

#include <unordered_map>
#include <vector>

#include "framework/base/RefPtr.h"

namespace fw {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Marks the start of a frame: actions added from now on start in this frame.
    void beginFrame() { ++_frame; }
    void update(float dt);
    // How many actions the last update stepped (a frame that stepped none moved nothing).
    size_t actionsSteppedLastUpdate() const { return _steppedLastUpdate; }

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target = nullptr;
        // The target's paused flag in _pausedTargets (map nodes stay put; the flag outlives
        // every entry of its target), so the frame step needs no lookup.
        const bool* paused = nullptr;
        unsigned long startFrame = 0;
        bool removed = false;
    };

    void purgeRemoved();
    template <typename Matches>
    void stopWhere(const Matches& matches, bool firstOnly);

    std::vector<Entry> _entries;
    std::unordered_map<const Node*, bool> _pausedTargets;
    unsigned long _frame = 0;
    size_t _steppedLastUpdate = 0;
    bool _updating = false;
    // Removals in progress (stopping an action may remove more actions from inside).
    int _stopping = 0;
};

}  // namespace fw
