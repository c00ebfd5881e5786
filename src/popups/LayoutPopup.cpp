// The layout-built popup: building, buttons and closing.
#include "popups/LayoutPopup.h"

#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"
#include "popups/PopupKit.h"

// Puts a layout panel on top of PopupLayer's backdrop and ties its buttons and its closing to the
// closing state kept there. initWithLayout has to succeed before buttons are bound, since they are
// looked up in the panel.
bool LayoutPopup::initWithLayout(const std::string& layoutName) {
    if (!PopupLayer::init()) return false;
    PopupKit::loadSharedFrames();
    _panel = fw::ui::LayoutLoader::createNode(layoutName);
    if (_panel == nullptr) return false;
    _panel->setPosition(windowCentre());
    addChild(_panel);
    growIn(_panel);
    return true;
}

fw::ui::Button* LayoutPopup::getButton(int tag) const {
    return childAs<fw::ui::Button>(_panel, tag);
}

void LayoutPopup::bindButton(int tag, std::function<void()> handler) {
    fw::ui::Button* button = getButton(tag);
    if (button == nullptr) return;
    button->addClickEventListener([this, handler = std::move(handler)](fw::Ref*) {
        // Checked at the click rather than at binding, so presses during the shrink are ignored.
        if (!isClosing()) handler();
    });
}

void LayoutPopup::closeThen(std::function<void(fw::Node* parent)> after) {
    // If the popup is already closing, shrinkOut refuses and `after` is dropped without being run.
    shrinkOut(_panel, [this, after = std::move(after)] {
        // Removal stops the action that runs this: keep what is needed on the stack.
        fw::RefPtr<fw::Node> parent(getParent());
        const std::function<void(fw::Node*)> next = after;
        removeWhenDone();
        if (next) next(parent.get());
    });
}
