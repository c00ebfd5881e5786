// The campaign's five-day cycle and how the map's button and countdown follow it.
#include "scenes/map/CampaignCycle.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "framework/actions/RotateBy.h"
#include "framework/actions/Sequence.h"
#include "framework/platform/SettingsStore.h"
#include "framework/scene/Label.h"
#include "framework/ui/Text.h"

// Derives the campaign offer from one number, the cycle's end in server seconds, and applies it to
// the map's button and countdown. loadActivityTime() has to run before the rest, or the end counts
// as 0. setUpOnMap() sets the countdown once for a new map; refreshOnMap() then asks checkOffer()
// repeatedly, which also starts the next cycle.
int CampaignCycle::activityTime = 0;

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;

struct Turn {
    float seconds;
    float degrees;
};
// The turns add up to 0 degrees, so the button ends at its starting angle. They take 0.3 seconds,
// well within the four-second interval.
constexpr Turn kWiggleTurns[] = {{0.05f, 22.5f}, {0.1f, -45.0f}, {0.1f, 45.0f}, {0.05f, -22.5f}};

bool isKnown(int serverTime) {
    return serverTime != CampaignCycle::kUnknownServerTime;
}

int64_t secondsLeft(int serverTime) {
    // Widened before subtracting, so that distant times cannot overflow an int. Negative once the
    // cycle has ended.
    return static_cast<int64_t>(CampaignCycle::activityTime) - serverTime;
}

// The countdown node is a text widget or a plain label, as the map's layout makes it.
void setText(fw::Node* node, const std::string& text) {
    // A null node fails both casts and is passed over.
    if (auto* widget = dynamic_cast<fw::ui::Text*>(node)) {
        widget->setString(text);
    } else if (auto* label = dynamic_cast<fw::Label*>(node)) {
        label->setString(text);
    }
}

void setVisible(fw::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}

}  // namespace

void CampaignCycle::loadActivityTime() {
    activityTime =
        static_cast<int>(fw::SettingsStore::getInstance()->getDoubleForKey(kActivityTimeKey, 0.0));
}

std::string CampaignCycle::countdownText(int serverTime) {
    if (!isKnown(serverTime) || secondsLeft(serverTime) < kCountdownTo) return {};
    const int64_t secs = secondsLeft(serverTime) - kCountdownTo;
    int64_t days = secs / kSecondsPerDay;
    // Hours are rounded up, which can give 24: 86399 seconds are 0 days and 24 hours, carried over
    // to "1D0H". 43200 seconds give "0D12H".
    int64_t hours = (secs % kSecondsPerDay + kSecondsPerHour - 1) / kSecondsPerHour;
    if (hours == 24) {
        ++days;
        hours = 0;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%lldD%lldH", static_cast<long long>(days),
                  static_cast<long long>(hours));
    return text;
}

bool CampaignCycle::checkOffer(int serverTime) {
    // Without this check the marker -1 would be taken for a time and could start a wrong cycle.
    if (!isKnown(serverTime)) return false;
    if (secondsLeft(serverTime) >= kOfferedWhileLeft) return true;
    if (secondsLeft(serverTime) < 0) {
        // The new cycle runs from now, not from the old end. This call still answers false; the
        // next one finds the time left and offers the campaign.
        activityTime = serverTime + kCycleSeconds;
        auto* store = fw::SettingsStore::getInstance();
        store->setDoubleForKey(kActivityTimeKey, activityTime);
        store->flush();
    }
    return false;
}

void CampaignCycle::setUpOnMap(fw::Node* button, fw::Node* countdown, int serverTime) {
    const std::string text = countdownText(serverTime);
    if (!text.empty()) {
        setText(countdown, text);
        return;
    }
    setVisible(button, false);
    setVisible(countdown, false);
}

void CampaignCycle::refreshOnMap(fw::Node* button, fw::Node* countdown, int serverTime) {
    if (button == nullptr) return;
    if (checkOffer(serverTime)) {
        button->setVisible(true);
        // Scheduled only if not yet running, as this check repeats far more often than the wiggle.
        if (!button->isScheduled(kWiggleKey))
            button->schedule([button](float) { wiggle(button); }, kWiggleInterval, kWiggleKey);
        return;
    }
    button->setVisible(false);
    button->unschedule(kWiggleKey);
    setVisible(countdown, false);
}

void CampaignCycle::wiggle(fw::Node* button) {
    if (!button->isVisible()) return;
    std::vector<fw::FiniteTimeAction*> turns;
    for (const Turn& turn : kWiggleTurns)
        turns.push_back(fw::RotateBy::create(turn.seconds, turn.degrees));
    button->runAction(fw::Sequence::create(turns));
}
