// The picture the desktop shows in place of a phone's interstitial or reward video.
#include "desktop/PlaceholderOverlay.h"

#include <cmath>

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/base/RefPtr.h"
#include "framework/base/Scheduler.h"
#include "framework/scene/Label.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Scene.h"

namespace tidewick::host {
namespace {

// Covers the running scene with a captioned panel, counts the seconds down and then runs the
// caller's callback. show() gathers the panel, the touch blocker, the callback and the time left
// in one shared Showing, which the scheduled function captures. Each tick lowers the time and
// rewrites the countdown, and the last one cancels the timer and hands over to finish(). The timer
// hangs on the Showing and not on a scene node, so it does not depend on the scene it was opened
// over.
constexpr int kOverlayZ = 100000;
constexpr const char* kFont = "fonts/msyhbd.ttf";
const fw::Color4B kDeepNavy{13, 59, 102, 235};
const fw::Color4B kFoam{253, 252, 220, 255};
const fw::Color4B kSand{244, 213, 141, 255};

// Everything one overlay holds while it stands; the scheduler's timer keeps it alive.
struct Showing {
    // These references keep the panel and its label valid after their scene is gone, since the
    // timer goes on writing the countdown and finish() still removes the panel.
    fw::RefPtr<fw::LayerColor> panel;
    fw::RefPtr<fw::Label> countdown;
    fw::RefPtr<fw::EventListenerTouchOneByOne> blocker;
    std::function<void()> done;
    float left = 0;
};

fw::Label* label(const std::string& text, float size, const fw::Color4B& color, float y) {
    const fw::Size win = fw::Director::getInstance()->getWinSize();
    auto* line = fw::Label::createWithTTF(text, kFont, size);
    line->setTextColor(color);
    line->enableOutline({255, 255, 255, 255}, 2);
    line->setAnchorPoint({0.5f, 0.5f});
    line->setPosition(win.width / 2, y);
    return line;
}

std::string secondsLeft(float left) {
    // Rounding up shows 2.1 seconds as "3 s", so "0 s" appears only when no time is left.
    return std::to_string(static_cast<int>(std::ceil(left))) + " s";
}

void finish(const std::shared_ptr<Showing>& showing) {
    // The blocker was registered by priority and not for the panel, so it has to be removed by
    // itself.
    fw::Director::getInstance()->getEventDispatcher()->removeEventListener(showing->blocker);
    showing->panel->removeFromParent();
    // The callback runs last, when panel and blocker are gone, so it may open another overlay. An
    // empty one is skipped.
    auto done = std::move(showing->done);
    if (done) done();
}

}  // namespace

void PlaceholderOverlay::show(const std::string& caption, float seconds,
                              std::function<void()> done) {
    fw::Director* director = fw::Director::getInstance();
    auto showing = std::make_shared<Showing>();
    showing->done = std::move(done);
    showing->left = seconds;
    showing->panel = fw::LayerColor::create(kDeepNavy);
    // It takes every touch while it stands, and every key with them.
    showing->panel->setFocusScope(true);
    const fw::Size win = director->getWinSize();
    showing->panel->addChild(label(caption, 64, kSand, win.height * 0.58f));
    showing->countdown = label(secondsLeft(seconds), 40, kFoam, win.height * 0.40f);
    showing->panel->addChild(showing->countdown);
    // With no running scene the panel is not attached, but the countdown runs and the callback
    // still comes.
    if (fw::Scene* scene = director->getRunningScene()) scene->addChild(showing->panel, kOverlayZ);
    showing->blocker = fw::EventListenerTouchOneByOne::create();
    showing->blocker->setSwallowTouches(true);
    showing->blocker->onTouchBegan = [](fw::Touch*, fw::Event*) { return true; };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(showing->blocker, -1000);
    // The Showing's address and the name "overlay" together identify the timer; unschedule must be
    // given the same pair.
    director->getScheduler()->schedule(
        [showing](float dt) {
            showing->left -= dt;
            showing->countdown->setString(secondsLeft(std::max(0.0f, showing->left)));
            // The small margin absorbs float error from summing frame times, which could otherwise
            // cost one more frame at the end.
            if (showing->left > 0.0001f) return;
            fw::Director::getInstance()->getScheduler()->unschedule("overlay", showing.get());
            finish(showing);
        },
        showing.get(), 0, false, "overlay");
}

}  // namespace tidewick::host
