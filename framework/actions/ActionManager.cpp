// Runs the actions of every node.
#include "framework/actions/ActionManager.h"

#include "framework/actions/Action.h"

namespace fw {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) return;
    const auto [flag, added] = _pausedTargets.try_emplace(target, paused);
    _entries.push_back({RefPtr<Action>(action), target, &flag->second, _frame, false});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    stopWhere([action](const Entry& entry) { return entry.action.get() == action; }, true);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    stopWhere(
        [tag, target](const Entry& entry) {
            return entry.target == target && entry.action->getTag() == tag;
        },
        true);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    stopWhere([target](const Entry& entry) { return entry.target == target; }, false);
    _pausedTargets.erase(target);
}

// Stopping an action may free its target or the nodes it holds, whose own actions are then
// removed from inside this loop: entries are reached by index and kept in place (the list is
// purged once, by the outermost removal), so nothing is stopped or released twice.
template <typename Matches>
void ActionManager::stopWhere(const Matches& matches, bool firstOnly) {
    ++_stopping;
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].removed || !matches(_entries[i])) continue;
        _entries[i].removed = true;
        const RefPtr<Action> action = _entries[i].action;
        action->stop();
        if (firstOnly) break;
    }
    --_stopping;
    purgeRemoved();
}

void ActionManager::removeAllActions() {
    stopWhere([](const Entry&) { return true; }, false);
    _pausedTargets.clear();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& entry : _entries) {
        if (!entry.removed && entry.target == target && entry.action->getTag() == tag) {
            return entry.action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t count = 0;
    for (const auto& entry : _entries)
        count += !entry.removed && entry.target == target;
    return count;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& entry : _entries)
        count += !entry.removed;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    _pausedTargets[target] = true;
}

void ActionManager::resumeTarget(Node* target) {
    _pausedTargets[target] = false;
}

void ActionManager::update(float dt) {
    _updating = true;
    // Actions added by a step are appended past `count` and first stepped next frame.
    const size_t count = _entries.size();
    _steppedLastUpdate = 0;
    for (size_t i = 0; i < count; ++i) {
        if (_entries[i].removed || *_entries[i].paused) continue;
        ++_steppedLastUpdate;
        RefPtr<Action> action = _entries[i].action;
        action->step(_entries[i].startFrame == _frame ? 0.0f : dt);
        if (!_entries[i].removed && action->isDone()) {
            _entries[i].removed = true;
            action->stop();
        }
    }
    _updating = false;
    purgeRemoved();
}

void ActionManager::purgeRemoved() {
    if (_updating || _stopping > 0) return;
    std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
}

}  // namespace fw
