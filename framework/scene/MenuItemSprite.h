// A menu item that shows one of three nodes: normal, selected (while pressed) and disabled. Its
// content size is the normal picture's.
#pragma once

#include "framework/base/RefPtr.h"
#include "framework/scene/MenuItem.h"

namespace fw {

class MenuItemSprite : public MenuItem {
public:
    // The selected and disabled pictures may be nullptr: the normal one then stands in.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                  const Callback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, const Callback& callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                              const Callback& callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normal.get(); }
    Node* getSelectedImage() const { return _selectedImage.get(); }
    Node* getDisabledImage() const { return _disabled.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    // Shows the picture of the current state and hides the others.
    void updateImagesVisibility();

    RefPtr<Node> _normal;
    RefPtr<Node> _selectedImage;
    RefPtr<Node> _disabled;
};

}  // namespace fw
