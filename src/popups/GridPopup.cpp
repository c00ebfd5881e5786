// The common frame of the skin shop and the head icon layer.
#include "popups/GridPopup.h"

#include <cmath>

#include "framework/actions/DelayTime.h"
#include "framework/actions/EaseBackIn.h"
#include "framework/actions/EaseBackOut.h"
#include "framework/actions/RemoveSelf.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/scene/LayerColor.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/ScrollView.h"
#include "shell/CFunctionalManager.h"

// Builds the popup frame and drives its scrolling and closing. initPopup makes the touch barrier,
// the backdrop, the layout and the grid's window. It must return true before a derived class fills
// contentNode, which exists only from then on. The class then reports its grid's height through
// setGridHeight, and sliderCallBack turns the slider's percentage into a lift of contentNode
// within that extent. Closing shrinks the layout and removes the whole layer.
bool GridPopup::initPopup(const char* layoutName, const GridWindow& window) {
    if (!Layer::init()) return false;
    _window = window;
    swallowTouches();
    addChild(fw::LayerColor::create(fw::Color4B(0, 0, 0, kBackdropAlpha)));
    _root = fw::ui::LayoutLoader::createNode(layoutName);
    if (_root == nullptr) return false;
    const fw::Size win = fw::Director::getInstance()->getWinSize();
    _root->setPosition(win.width / 2, win.height / 2);
    addChild(_root);
    if (auto* slider = dynamic_cast<fw::ui::Slider*>(_root->getChildByTag(kSliderTag))) {
        slider->addEventListener([this](fw::Ref* sender, fw::ui::Slider::EventType event) {
            sliderCallBack(sender, event);
        });
        slider->setPercent(0);
    }
    addScrollView();
    _root->setScale(kGrowFrom);
    _root->runAction(fw::EaseBackOut::create(fw::ScaleTo::create(kGrowSeconds, 1)));
    return true;
}

void GridPopup::swallowTouches() {
    auto* listener = fw::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](fw::Touch*, fw::Event*) { return true; };
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

void GridPopup::addScrollView() {
    fw::ui::ScrollView* view = fw::ui::ScrollView::create();
    view->setContentSize(_window.size);
    // The inner container is as large as the view and touch is off, so the view has nothing to
    // scroll itself; the grid moves only when the slider shifts contentNode inside it.
    view->setInnerContainerSize(_window.size);
    view->setInnerContainerPosition(fw::Vec2(0, 0));
    view->setTouchEnabled(false);
    view->setAnchorPoint(fw::Vec2(0, 0));
    view->setPosition(_window.position);
    _root->addChild(view);
    contentNode = fw::Node::create();
    contentNode->setPosition(0, _window.contentTop);
    view->getInnerContainer()->addChild(contentNode);
}

void GridPopup::sliderCallBack(fw::Ref* sender, fw::ui::Slider::EventType event) {
    auto* slider = dynamic_cast<fw::ui::Slider*>(sender);
    if (event != fw::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || slider == nullptr) return;
    // With a grid 432 high in a window 320 high the extent is 112; at 50 percent the lift is 56,
    // so a contentTop of 320 becomes a y of 376. Rounding down keeps the grid on whole units.
    const float lifted = static_cast<float>(slider->getPercent()) * scrollExtent / 100.0f;
    contentNode->setPositionY(std::floor(_window.contentTop + lifted));
}

void GridPopup::setGridHeight(float height) {
    // A grid shorter than the window would give a negative extent and move the wrong way; at zero
    // the slider leaves it where it is.
    scrollExtent = std::max(0, static_cast<int>(height - _window.size.height));
}

void GridPopup::close() {
    // A second press during the shrink would replay the sound and queue another removal.
    if (_closing) return;
    _closing = true;
    CFunctionalManager::getInstance()->playEffectSound("close_menu.mp3");
    // The growing action may still be running, and two scale actions would fight over the layout.
    _root->stopAllActions();
    _root->runAction(fw::EaseBackIn::create(fw::ScaleTo::create(kGrowSeconds, 0)));
    // The removal runs on the layer, delayed by the same time as the shrink, so the backdrop goes
    // with the layout once that has vanished.
    runAction(fw::Sequence::create(fw::DelayTime::create(kGrowSeconds), fw::RemoveSelf::create()));
}

void GridPopup::playClick() {
    CFunctionalManager::getInstance()->playEffectSound("click.mp3");
}
