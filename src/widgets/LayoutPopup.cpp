// The layout-built popup: building, buttons and closing.
#include "widgets/LayoutPopup.h"

#include "framework/base/Director.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"
#include "widgets/PopAnimation.h"

bool LayoutPopup::initWithLayout(const std::string& layoutName) {
    if (!ModalOverlay::init(true)) return false;
    _panel = fw::ui::LayoutLoader::createNode(layoutName);
    if (_panel == nullptr) return false;
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    _panel->setPosition(window.width / 2, window.height / 2);
    addChild(_panel);
    PopAnimation::popIn(_panel, kOpeningScale);
    return true;
}

fw::ui::Button* LayoutPopup::getButton(int tag) const {
    // The cast gives nullptr both for a missing child and for one that is no button. The panel
    // itself must exist, so call this only after initWithLayout has succeeded.
    return dynamic_cast<fw::ui::Button*>(_panel->getChildByTag(tag));
}

void LayoutPopup::bindButton(int tag, std::function<void()> handler) {
    fw::ui::Button* button = getButton(tag);
    // A layout without this button is accepted, and the handler is simply dropped.
    if (button == nullptr) return;
    button->addClickEventListener([handler = std::move(handler)](fw::Ref*) { handler(); });
}

void LayoutPopup::closeThen(std::function<void(fw::Node* parent)> after) {
    if (!beginClosing()) return;
    PopAnimation::popOut(_panel, 0.0f, [this, after = std::move(after)] {
        // Removal stops the action that runs this: keep what is needed on the stack.
        fw::RefPtr<LayoutPopup> self(this);
        // Read before the removal, which clears the parent, and held so that it outlives the
        // popup's departure.
        fw::RefPtr<fw::Node> parent(getParent());
        // A copy, because the captured `after` may be destroyed along with the action.
        const std::function<void(fw::Node*)> next = after;
        removeFromParent();
        // Runs last, when the popup has already left the parent.
        if (next) next(parent.get());
    });
}
