// A touch listener that sees touches one at a time. It claims a touch by answering true on
// touch-began, then hears that touch's moves and end; a swallowing listener keeps a claimed
// touch from the listeners below it.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "framework/base/Event.h"
#include "framework/base/EventListener.h"

namespace fw {

class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* kListenerId = "__touch_one_by_one";

    static EventListenerTouchOneByOne* create() {
        auto* listener = new EventListenerTouchOneByOne();
        listener->autorelease();
        return listener;
    }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }

    bool hasClaimed(const Touch* touch) const {
        return std::find(_claimed.begin(), _claimed.end(), touch) != _claimed.end();
    }
    void claim(Touch* touch) { _claimed.push_back(touch); }
    void unclaim(const Touch* touch) { std::erase(_claimed, touch); }

private:
    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne, kListenerId) {}

    bool _swallow = false;
    std::vector<const Touch*> _claimed;
};

}  // namespace fw
