// The common frame of the skin shop and the head icon layer.
#include "widgets/GridPopup.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/LayoutRoot.h"
#include "framework/ui/ScrollView.h"
#include "shell/GameSound.h"

// The order matters: the layout makes the panel that the slider is looked up in, and the window
// must be stored before the scroll view is built from it. A layout without a slider still
// succeeds; its grid just stays at the top.
bool GridPopup::initPopup(const char* layoutName, const GridWindow& window) {
    if (!initWithLayout(layoutName)) return false;
    _window = window;
    if (auto* slider = dynamic_cast<fw::ui::Slider*>(getPanel()->getChildByTag(kSliderTag))) {
        slider->addEventListener([this](fw::Ref* sender, fw::ui::Slider::EventType event) {
            sliderCallBack(sender, event);
        });
        slider->setPercent(0);
    }
    addScrollView();
    return true;
}

void GridPopup::addScrollView() {
    fw::ui::ScrollView* view = fw::ui::ScrollView::create();
    view->setContentSize(_window.size);
    // An inner container no larger than the view leaves it nothing to scroll; the grid moves
    // because `contentNode` shifts inside it.
    view->setInnerContainerSize(_window.size);
    view->setInnerContainerPosition(fw::Vec2(0, 0));
    view->setTouchEnabled(false);
    view->setAnchorPoint(fw::Vec2(0, 0));
    view->setPosition(_window.position);
    getPanel()->addChild(view);
    contentNode = fw::Node::create();
    contentNode->setPosition(0, _window.contentTop);
    view->getInnerContainer()->addChild(contentNode);
}

void GridPopup::sliderCallBack(fw::Ref* sender, fw::ui::Slider::EventType event) {
    auto* slider = dynamic_cast<fw::ui::Slider*>(sender);
    if (event != fw::ui::Slider::EventType::ON_PERCENTAGE_CHANGED || slider == nullptr) return;
    // With a scrollExtent of 301 and a contentTop of 400, 50 percent lifts the grid by 150.5, and
    // the floor below sets it at 550, a whole number.
    const float lifted = static_cast<float>(slider->getPercent()) * scrollExtent / 100.0f;
    contentNode->setPositionY(std::floor(_window.contentTop + lifted));
}

void GridPopup::setGridHeight(float height) {
    // A grid shorter than its window gives 0, so the slider then moves nothing.
    scrollExtent = std::max(0, static_cast<int>(height - _window.size.height));
}

void GridPopup::close() {
    // Keeps a second click from playing the sound again.
    if (isClosing()) return;
    GameSound::play(GameSound::kClose);
    closeThen(nullptr);
}
