// The campaign offer of the map: three purchase packs on one picture over a dimmed screen. A
// pack's button asks the host for its purchase; the close button, or the map once the host has
// answered a purchase, shrinks the picture away and removes the popup.
#pragma once

#include <functional>

#include "widgets/ModalOverlay.h"

namespace fw {
class Sprite;
}

class CampaignPopup : public ModalOverlay {
public:
    static constexpr int kPictureTag = 1;
    static constexpr const char* kPicture = "activity_bg.png";
    static constexpr const char* kBuyPicture = "buy_yellow.png";

    // Builds the popup, adds it to `parent` and lets its picture grow in (the click belongs to
    // the campaign button that opens it).
    static CampaignPopup* open(fw::Node* parent);
    bool init() override;

    // Shrinks the picture away, removes the popup and frees its pictures; later calls do nothing.
    void close();
    // Called once the popup has been removed (the map forgets it then).
    void setOnClosed(std::function<void()> onClosed) { _onClosed = std::move(onClosed); }

private:
    void addPackButtons();
    void addCloseButton();
    void removeAfterClosing();

    fw::Sprite* _picture = nullptr;
    std::function<void()> _onClosed;
};
