// Plays whole rounds through the screens as a person would, from wherever the game stands: a new
// player follows the guide through its first round; on the map it picks an open chapter it can
// afford, on the bet scene a bet and a card count it can pay, it plays the round by taps, answers
// every popup and prompt, watches the result or leaves it early, plays again or goes to the map,
// now and then visits the shops and side popups or sends the game to the background, and goes to
// the shop when it runs out of chips. Its choices come from the run's seed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "desktop/SessionChoices.h"
#include "desktop/SessionPopups.h"
#include "framework/base/FrameStepper.h"
#include "framework/base/Geometry.h"

class ChapterBetScene;
class ChooseMissionScene;

namespace tidewick::host {

class SessionPlayer {
public:
    // How long one round may take, from the last result to the next, before the session is
    // called stuck.
    static constexpr double kStuckSeconds = 900;
    static constexpr double kReactionSeconds = 0.5;

    struct Lifecycle {
        std::function<void()> background;
        std::function<void()> foreground;
    };

    SessionPlayer(fw::FrameStepper& stepper, uint64_t seed, Lifecycle lifecycle);
    // Plays until `rounds` rounds have reached their result; answers why it could not, if so.
    std::optional<std::string> play(int rounds);

private:
    void step();
    bool followGuide();
    void onMap(ChooseMissionScene& map, bool arrived);
    bool sideTrip();
    void enterChapter(ChooseMissionScene& map, int page);
    void onBet(ChapterBetScene& bet);
    void onResult(bool arrived);
    void onPopup(fw::Node& popup);
    void tap(fw::Vec2 point);
    bool press(const std::string& path);
    void waitSeconds(double seconds);
    // The cheapest round that can be played now (one card at the lowest bet of an open chapter).
    static int cheapestRound();
    static std::string whereItStands();

    fw::FrameStepper& _stepper;
    SessionChoices _choices;
    SessionPopups _popups;
    Lifecycle _lifecycle;
    int _rounds = 0;
    bool _onResult = false;
    bool _onMap = false;
    const fw::Node* _seenPopup = nullptr;
    int64_t _popupSeenAt = 0;
    int64_t _leaveResultAt = 0;
    int _pageTarget = 0;
    // The guide's step and panel shown (since when) and whose button it pressed last.
    using GuideStep = std::pair<int, const fw::Node*>;
    GuideStep _guideShown{-1, nullptr};
    int64_t _guideShownAt = 0;
    GuideStep _guidePressed{-1, nullptr};
};

}  // namespace tidewick::host
