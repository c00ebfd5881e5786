// A menu item made from picture files: normal, selected and (optionally) disabled.
#pragma once

#include <string>

#include "framework/scene/MenuItemSprite.h"

namespace fw {

class MenuItemImage : public MenuItemSprite {
public:
    // A missing file is warned about; the item still exists (transparent, of the size of what
    // was found).
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const Callback& callback);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const Callback& callback);
    bool initWithNormalImage(const std::string& normalImage, const std::string& selectedImage,
                             const std::string& disabledImage, const Callback& callback);

    void setNormalSpriteFrameName(const std::string& frameName);
    void setSelectedSpriteFrameName(const std::string& frameName);
    void setDisabledSpriteFrameName(const std::string& frameName);
};

}  // namespace fw
