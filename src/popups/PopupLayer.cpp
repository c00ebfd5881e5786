// The common ground of the game's popups: a layer that claims and swallows every touch, lays a
// dark backdrop over the screen, grows its panel in and shrinks it out when it closes.
#include "popups/PopupLayer.h"

#include "framework/actions/CallFunc.h"
#include "framework/actions/EaseBackIn.h"
#include "framework/actions/EaseBackOut.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/scene/LayerColor.h"
#include "shell/CFunctionalManager.h"

// Sets up the touch barrier and backdrop, and gives derived popups the animations for their panel.
// Those popups call init first, add a panel and pass it to growIn; shrinkOut later sets _closing,
// which is never reset, and hands over to `done`, where the popup is normally taken off with
// removeWhenDone.
bool PopupLayer::init() {
    if (!fw::Layer::init()) return false;
    auto* listener = fw::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](fw::Touch*, fw::Event*) {
        // Called before the touch is claimed, and also while the popup is closing, so an override
        // has to check isClosing itself if that matters.
        onBackdropTouched();
        return true;
    };
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    // A child of the layer rather than of the panel, so it keeps covering the window while the
    // panel scales.
    addChild(
        fw::LayerColor::create(fw::Color4B(0, 0, 0, kBackdropAlpha), window.width, window.height));
    return true;
}

void PopupLayer::growIn(fw::Node* panel) {
    panel->setScale(kGrowFromScale);
    panel->runAction(fw::EaseBackOut::create(fw::ScaleTo::create(kGrowSeconds, 1.0f)));
}

bool PopupLayer::shrinkOut(fw::Node* panel, std::function<void()> done) {
    if (_closing) return false;
    _closing = true;
    // Closing within the first half second would otherwise leave the growing action competing with
    // the shrink.
    panel->stopAllActions();
    panel->runAction(
        fw::Sequence::create(fw::EaseBackIn::create(fw::ScaleTo::create(kShrinkSeconds, 0.0f)),
                             fw::CallFunc::create(std::move(done))));
    return true;
}

void PopupLayer::removeWhenDone() {
    // The autorelease pays this reference back later, so losing the parent's reference below can't
    // delete the popup in the middle of a call.
    retain();
    autorelease();
    removeFromParent();
}

void PopupLayer::playSound(const std::string& file) {
    CFunctionalManager::getInstance()->playEffectSound(file);
}

fw::Vec2 PopupLayer::windowCentre() {
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    return fw::Vec2(window.width / 2, window.height / 2);
}
