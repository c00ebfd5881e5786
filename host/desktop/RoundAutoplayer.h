// A player for scripted runs that plays the round on screen through taps only, as a person
// would: it closes the first-star tip, declines the time offer, taps every shown cell that
// carries the called ball, presses a card's BINGO button when a pattern on it is complete, turns
// the page when the ball is on the other page, presses next when the ball is on no open card,
// and taps the power-up button when it is lit. It waits a player's reaction time after each tap.
#pragma once

#include <optional>
#include <string>

#include "framework/base/FrameStepper.h"
#include "framework/base/Geometry.h"

class PlayGameScene;

namespace tidewick::host {

class RoundAutoplayer {
public:
    static constexpr double kReactionSeconds = 0.45;

    // Moments at which a run may stop early, to look at the screen.
    enum class Moment { kNone, kBingo, kPowerUp, kTimeOffer, kRoundOver };
    // "bingo", "powerup", "offer", "over"; nothing for any other word.
    static std::optional<Moment> momentNamed(const std::string& word);

    explicit RoundAutoplayer(fw::FrameStepper& stepper) : _stepper(stepper) {}
    // Plays for `seconds` of game time, or until `stopAt` has come; answers the taps made.
    int play(double seconds, Moment stopAt = Moment::kNone);
    // The play layer of the running scene, or nullptr.
    static PlayGameScene* findPlayLayer();

private:
    // The design point to tap next, or nothing to do now.
    std::optional<fw::Vec2> nextTap(PlayGameScene& scene) const;
    std::optional<fw::Vec2> tipToClose(PlayGameScene& scene) const;
    std::optional<fw::Vec2> offerToDecline(PlayGameScene& scene) const;
    std::optional<fw::Vec2> cellToDaub(PlayGameScene& scene) const;
    std::optional<fw::Vec2> cardToClaim(PlayGameScene& scene) const;
    std::optional<fw::Vec2> litPowerUp(PlayGameScene& scene) const;
    std::optional<fw::Vec2> pageOrNext(PlayGameScene& scene) const;
    void tap(fw::Vec2 point);
    // Also follows the cool-down, to see a power-up being used.
    bool hasCome(Moment moment);

    fw::FrameStepper& _stepper;
    bool _wasCooling = false;
};

}  // namespace tidewick::host
