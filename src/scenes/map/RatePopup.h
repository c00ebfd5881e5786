// The rate popup of the map: the player picks one to five stars and submits them, or declines,
// or asks to be reminded after the next level-up. Good ratings open the game's store page;
// others get a thank-you. A submitted rating earns a reward on the next return to the game.
#pragma once

#include "widgets/LayoutPopup.h"

class RatePopup : public LayoutPopup {
public:
    static constexpr int kZOrder = 99;
    static constexpr const char* kLayout = "rateNode.csb";
    static constexpr int kSubmitTag = 2;
    static constexpr int kNeverTag = 3;
    static constexpr int kLaterTag = 4;
    static constexpr int kCloseTag = 5;
    static constexpr int kFirstStarTag = 10;
    static constexpr int kFirstStarPictureTag = 20;
    static constexpr int kStars = 5;
    // From this many stars on, the player is sent to the store page.
    static constexpr int kStoreStars = 4;
    // The game's own store page among the host's apps.
    static constexpr int kStoreApp = 1;
    // Settings-store flags: rated, declined or closed (never again); remind after the next
    // level-up; a rating was submitted and its reward is still unpaid.
    static constexpr const char* kIsShowRateKey = "isShowRate";
    static constexpr const char* kRateLaterKey = "rateLater";
    static constexpr const char* kGetRateAwardKey = "getRateAward";

    // Whether a map entered now should offer the popup: above level 2, never declined or rated,
    // and not waiting for a level-up.
    static bool isDue(int level);
    // Builds the popup and adds it to `parent` (the map) above the map's own popups.
    static RatePopup* open(fw::Node* parent);
    bool init() override;

    int getRateStars() const { return _rateStars; }

private:
    void bindStars();
    void chooseStars(int stars);
    void submit();
    void decline();
    void remindLater();
    void closeUnrated();

    int _rateStars = 0;
};
