// A menu item that shows a picture per state.
#include "framework/scene/MenuItemSprite.h"

namespace fw {

// Keeps up to three pictures as child nodes and makes at most one visible, according to the
// enabled and selected flags of the base item. Each picture setter goes through replaceImage, and
// each change of picture or state ends in updateImagesVisibility.
MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const Callback& callback) {
    auto* item = fw::create<MenuItemSprite>();
    item->initWithNormalSprite(normal, selected, disabled, callback);
    return item;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const Callback& callback) {
    return create(normal, selected, nullptr, callback);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const Callback& callback) {
    initWithCallback(callback);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    // Going on with the same node would remove it with cleanup, stopping its actions, only to add
    // it again.
    if (image == slot.get()) return;
    if (slot) removeChild(slot.get(), true);
    slot = image;
    if (image != nullptr) {
        // Puts the picture's lower left corner on the item's. The picture must not have a parent
        // yet, or addChild refuses it.
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(0, 0);
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(_normal, image);
    setContentSize(image != nullptr ? image->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(_disabled, image);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = _normal.get();
    // Being disabled outranks being selected: an item that is both, with no disabled picture,
    // passes neither test and shows the normal one.
    if (!isEnabled() && _disabled) shown = _disabled.get();
    if (isEnabled() && isSelected() && _selectedImage) shown = _selectedImage.get();
    for (Node* image : {_normal.get(), _selectedImage.get(), _disabled.get()}) {
        if (image != nullptr) image->setVisible(image == shown);
    }
}

}  // namespace fw
