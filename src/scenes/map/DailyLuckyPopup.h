// The map's daily lucky offer: one pack shown as a big button; pressing it asks the host for the
// purchase. Its close button, or the map once the host has answered a purchase, shrinks the
// offer away and removes the popup. It leaves the map behind it bright.
#pragma once

#include <functional>

#include "widgets/ModalOverlay.h"

namespace fw::ui {
class Button;
}

class DailyLuckyPopup : public ModalOverlay {
public:
    static constexpr int kPackItem = 15;
    static constexpr int kOfferZOrder = 10;
    static constexpr const char* kPicture = "lucky_day_bg.png";

    // Builds the offer and adds it to `parent`.
    static DailyLuckyPopup* open(fw::Node* parent);
    bool init() override;

    fw::ui::Button* getOffer() const { return _offer; }
    // Shrinks the offer away, removes the popup and frees its pictures; later calls do nothing.
    void close();
    // Called once the popup has been removed (the map forgets it then).
    void setOnClosed(std::function<void()> onClosed) { _onClosed = std::move(onClosed); }

private:
    void addCloseButton();
    void removeAfterClosing();

    fw::ui::Button* _offer = nullptr;
    std::function<void()> _onClosed;
};
