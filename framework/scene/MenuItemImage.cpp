// A menu item made from picture files.
#include "framework/scene/MenuItemImage.h"

#include "framework/scene/Sprite.h"

namespace fw {

// Turns picture file names and sprite frame names into sprites and hands them to the sprite item,
// which holds them and chooses the one to show. Both create overloads end in initWithNormalImage,
// while the frame name setters swap a single picture later.
MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage, const Callback& callback) {
    return create(normalImage, selectedImage, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage,
                                     const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback) {
    auto* item = fw::create<MenuItemImage>();
    item->initWithNormalImage(normalImage, selectedImage, disabledImage, callback);
    return item;
}

bool MenuItemImage::initWithNormalImage(const std::string& normalImage,
                                        const std::string& selectedImage,
                                        const std::string& disabledImage,
                                        const Callback& callback) {
    auto pictureOf = [](const std::string& file) -> Node* {
        // An empty name gives a null picture without attempting a load; with no disabled picture,
        // the normal one stays up while the item is disabled.
        return file.empty() ? nullptr : Sprite::create(file);
    };
    return initWithNormalSprite(pictureOf(normalImage), pictureOf(selectedImage),
                                pictureOf(disabledImage), callback);
}

void MenuItemImage::setNormalSpriteFrameName(const std::string& frameName) {
    // Also changes the item's content size to the new sprite's, and so the area that takes
    // touches.
    setNormalImage(Sprite::createWithSpriteFrameName(frameName));
}

void MenuItemImage::setSelectedSpriteFrameName(const std::string& frameName) {
    setSelectedImage(Sprite::createWithSpriteFrameName(frameName));
}

void MenuItemImage::setDisabledSpriteFrameName(const std::string& frameName) {
    setDisabledImage(Sprite::createWithSpriteFrameName(frameName));
}

}  // namespace fw
