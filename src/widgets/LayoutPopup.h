// A popup whose panel is a layout file: the panel stands at the window's centre over a dimmed,
// touch-swallowing layer and grows in; its buttons are found by tag, and closing shrinks the
// panel away before the popup removes itself.
#pragma once

#include <functional>
#include <string>

#include "widgets/ModalOverlay.h"

namespace fw::ui {
class Button;
class LayoutRoot;
}  // namespace fw::ui

class LayoutPopup : public ModalOverlay {
public:
    static constexpr float kOpeningScale = 0.1f;

    // Builds the panel from `layoutName`; false when the layout cannot be read.
    bool initWithLayout(const std::string& layoutName);

    fw::ui::LayoutRoot* getPanel() const { return _panel; }
    // The panel's button of that tag, or nullptr.
    fw::ui::Button* getButton(int tag) const;

protected:
    // Calls `handler` when the panel's button `tag` is clicked.
    void bindButton(int tag, std::function<void()> handler);
    // Shrinks the panel to nothing, removes the popup, then calls `after` (which may open the
    // next popup on the same parent). Later calls do nothing.
    void closeThen(std::function<void(fw::Node* parent)> after);

private:
    fw::ui::LayoutRoot* _panel = nullptr;
};
