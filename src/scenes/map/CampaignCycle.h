// The five-day cycle of the map's campaign offer, counted in server seconds: the end of the
// current cycle is kept under "activityTime"; the campaign button is offered while at least
// three of the five days remain, and the countdown text of a freshly built map tells how long
// until the fifth day has passed. An ended cycle is followed at once by a new one, but only once
// the server time is known.
#pragma once

#include <string>

namespace fw {
class Node;
}

class CampaignCycle {
public:
    static constexpr const char* kActivityTimeKey = "activityTime";
    static constexpr int kUnknownServerTime = -1;
    static constexpr int kCycleSeconds = 432000;
    // The button is offered while this much of the cycle or more remains.
    static constexpr int kOfferedWhileLeft = 259200;
    // The countdown counts down to this much remaining.
    static constexpr int kCountdownTo = 345600;
    static constexpr float kWiggleInterval = 4.0f;
    static constexpr const char* kWiggleKey = "campaignWiggle";

    CampaignCycle() = delete;

    // The end of the current cycle, in server seconds.
    static int activityTime;
    // Reads the end of the cycle from the settings store (0 when none was stored).
    static void loadActivityTime();

    // The countdown a map built now shows ("0D12H": days and started hours until the fifth day
    // has passed), or empty text when it shows none.
    static std::string countdownText(int serverTime);
    // The one-second check: whether the campaign is offered now. A cycle that has ended is
    // replaced by a new one of five days, which is stored.
    static bool checkOffer(int serverTime);

    // At the building of a map: shows the countdown, or hides it and the button.
    static void setUpOnMap(fw::Node* button, fw::Node* countdown, int serverTime);
    // The one-second check on the map's nodes: shows the button and keeps it wiggling every four
    // seconds while offered; otherwise hides both and stops the wiggle.
    static void refreshOnMap(fw::Node* button, fw::Node* countdown, int serverTime);
    // One wiggle of a visible button: a quick turn right, left, right and back.
    static void wiggle(fw::Node* button);
};
