// The thank-you popup that follows a modest rating; either of its buttons closes it.
#pragma once

#include "widgets/LayoutPopup.h"

class RateThanksPopup : public LayoutPopup {
public:
    static constexpr int kZOrder = 99;
    static constexpr const char* kLayout = "rateGameEnd.csb";
    static constexpr int kOkTag = 1;
    static constexpr int kCloseTag = 2;

    // Builds the popup and adds it to `parent` (the map).
    static RateThanksPopup* open(fw::Node* parent);
    bool init() override;

private:
    void close();
};
