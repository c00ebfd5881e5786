// The on-screen autoplayer of scripted runs: it reads the round from the engine and the screen
// and answers with taps at the places a finger would touch.
#include "desktop/RoundAutoplayer.h"

#include <cmath>

#include "desktop/NodeQuery.h"
#include "engine/GameDataManager.h"
#include "framework/base/Director.h"
#include "framework/base/InputQueue.h"
#include "framework/scene/Scene.h"
#include "framework/ui/Button.h"
#include "scenes/play/BingoCelebration.h"
#include "scenes/play/BonusStarTip.h"
#include "scenes/play/CheckerDrawer.h"
#include "scenes/play/PlayGameScene.h"
#include "scenes/play/TimeOfferPopup.h"

namespace tidewick::host {
namespace {

// Plays a round by a loop over frames: hasCome checks for the stop moment, nextTap picks a point
// from the engine's state and the nodes on screen, and tap queues the touch and steps the game.
// The play layer is found by a depth-first search of the running scene and looked up again for
// each pass, because stepping a frame may replace the scene. When there is nothing to tap, the
// loop steps a frame and asks again.
PlayGameScene* findIn(fw::Node* node) {
    if (auto* layer = dynamic_cast<PlayGameScene*>(node)) return layer;
    for (fw::Node* child : node->getChildren())
        if (PlayGameScene* found = findIn(child)) return found;
    return nullptr;
}

// The cards of the page on screen.
int firstShownCard(const PlayGameScene& scene) {
    // Pages count from 1 and hold two cards each: page 1 begins at card 0, page 2 at card 2.
    return 2 * scene.shownPage() - 2;
}

bool isShown(const PlayGameScene& scene, int card) {
    return card == firstShownCard(scene) || card == firstShownCard(scene) + 1;
}

}  // namespace

PlayGameScene* RoundAutoplayer::findPlayLayer() {
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    return scene ? findIn(scene) : nullptr;
}

std::optional<RoundAutoplayer::Moment> RoundAutoplayer::momentNamed(const std::string& word) {
    static const std::pair<const char*, Moment> kNames[] = {{"bingo", Moment::kBingo},
                                                            {"powerup", Moment::kPowerUp},
                                                            {"offer", Moment::kTimeOffer},
                                                            {"over", Moment::kRoundOver}};
    for (const auto& [name, moment] : kNames)
        if (word == name) return moment;
    return std::nullopt;
}

template <class T>
static bool hasChildOf(const fw::Node* node) {
    // Looks at direct children, so a popup nested deeper does not count.
    for (fw::Node* child : node->getChildren())
        if (dynamic_cast<T*>(child)) return true;
    return false;
}

// Call it once per pass of the loop: it compares the cool-down with that of the call before, and
// updates _wasCooling whatever moment is asked for.
bool RoundAutoplayer::hasCome(Moment moment) {
    PlayGameScene* scene = findPlayLayer();
    const bool cooling = scene && scene->isCoolingDown();
    const bool justUsed = cooling && !_wasCooling;
    _wasCooling = cooling;
    switch (moment) {
        case Moment::kNone:
            return false;
        case Moment::kBingo:
            return scene && hasChildOf<BingoCelebration>(scene);
        case Moment::kPowerUp:
            return justUsed;
        case Moment::kTimeOffer:
            return scene && hasChildOf<TimeOfferPopup>(scene);
        case Moment::kRoundOver:
            // With no play layer at the start, this is true at once and play returns 0 taps.
            return !scene;
    }
    return false;
}

int RoundAutoplayer::play(double seconds, Moment stopAt) {
    // Time is counted in frames at 60 a second: 2 s are 120 frames, and the reaction time of 0.45
    // s is 27.
    const int64_t end = _stepper.framesStepped() + std::llround(seconds * 60);
    const int64_t reactionFrames = std::llround(kReactionSeconds * 60);
    int64_t nextTapFrame = 0;
    int taps = 0;
    PlayGameScene* scene = findPlayLayer();
    // Without this start value, a cool-down already running when play begins would pass for a
    // power-up just used.
    _wasCooling = scene && scene->isCoolingDown();
    // Every frame: has the moment come, and is the player ready for the next tap?
    while (_stepper.framesStepped() < end && !hasCome(stopAt)) {
        scene = findPlayLayer();
        std::optional<fw::Vec2> point;
        if (scene && _stepper.framesStepped() >= nextTapFrame) point = nextTap(*scene);
        if (!point) {
            // The frame must be stepped here too, or the loop would never reach its end.
            _stepper.stepFrames(1);
            continue;
        }
        tap(*point);
        ++taps;
        // Counted after tap has stepped its own frame: a tap at frame 100 ends at 101, so the next
        // comes no earlier than 128.
        nextTapFrame = _stepper.framesStepped() + reactionFrames;
    }
    return taps;
}

std::optional<fw::Vec2> RoundAutoplayer::nextTap(PlayGameScene& scene) const {
    const GameDataManager& engine = *GameDataManager::getInstance();
    // The tip and the offer are tried before the pause check, so they can be answered while the
    // engine is paused.
    if (auto point = tipToClose(scene)) return point;
    if (auto point = offerToDecline(scene)) return point;
    if (engine.isPaused || !scene.hasRoundStarted() || !engine.currentBall) return std::nullopt;
    // The order is the priority: the shown cards are daubed and claimed before pageOrNext may
    // leave the page or call the next ball.
    if (auto point = cellToDaub(scene)) return point;
    if (auto point = cardToClaim(scene)) return point;
    if (auto point = litPowerUp(scene)) return point;
    return pageOrNext(scene);
}

// The first-star tip holds the round until it is read and closed.
std::optional<fw::Vec2> RoundAutoplayer::tipToClose(PlayGameScene& scene) const {
    for (fw::Node* child : scene.getChildren()) {
        auto* tip = dynamic_cast<BonusStarTip*>(child);
        // Waits until neither the button nor the tip's last child has a running action, so the tap
        // does not aim at something still moving.
        if (tip && tip->closeButton()->getNumberOfRunningActions() == 0 &&
            tip->getChildren().back()->getNumberOfRunningActions() == 0)
            return NodeQuery::centreOf(*tip->closeButton());
    }
    return std::nullopt;
}

// Once it has opened; a script that answers the offer itself stops at the moment "offer" first.
std::optional<fw::Vec2> RoundAutoplayer::offerToDecline(PlayGameScene& scene) const {
    for (fw::Node* child : scene.getChildren()) {
        auto* offer = dynamic_cast<TimeOfferPopup*>(child);
        if (!offer || offer->getChildren().back()->getNumberOfRunningActions() > 0) continue;
        const std::string noThanks = std::to_string(TimeOfferPopup::kNoThanks);
        if (fw::Node* button = NodeQuery::findTopmostVisible(offer, noThanks))
            return NodeQuery::centreOf(*button);
    }
    return std::nullopt;
}

std::optional<fw::Vec2> RoundAutoplayer::cellToDaub(PlayGameScene& scene) const {
    const GameDataManager& engine = *GameDataManager::getInstance();
    for (int i = 0; i < engine.ballNum; ++i) {
        // checkerBalls holds the cards one after another: the quotient is the card and the
        // remainder the cell on it. With 25 cells a card, index 30 would be cell 5 of card 1.
        const int card = i / GameDataManager::kCellsPerCard;
        const BingoBall& cell = *engine.checkerBalls[i];
        if (!isShown(scene, card) || !engine.isCardOpen(card) || cell.isDaubed ||
            !cell.sameNumberAs(*engine.currentBall))
            continue;
        fw::Node* place = scene.cardPlace(card);
        const fw::Vec2 at = CheckerDrawer::cellPosition(i % GameDataManager::kCellsPerCard);
        // cellPosition is relative to the card, while touches are given in world space.
        return place->convertToWorldSpace(at);
    }
    return std::nullopt;
}

std::optional<fw::Vec2> RoundAutoplayer::cardToClaim(PlayGameScene& scene) const {
    const GameDataManager& engine = *GameDataManager::getInstance();
    for (int card = firstShownCard(scene); card < firstShownCard(scene) + 2; ++card) {
        // A page may have room for a card that is not in play: with one card, slot 1 is skipped
        // here before the engine is asked about it.
        if (card >= engine.getCardCount() || !engine.isCardOpen(card)) continue;
        if (engine.claimablePatterns(card) > 0)
            return NodeQuery::centreOf(
                *scene.cardPlace(card)->getChildByTag(PlayGameScene::kBingoButton));
    }
    return std::nullopt;
}

std::optional<fw::Vec2> RoundAutoplayer::litPowerUp(PlayGameScene& scene) const {
    // The cast is unchecked, so the node under this tag must stay a Button.
    auto* button = static_cast<fw::ui::Button*>(scene.child(PlayGameScene::kPowerUpButton));
    if (!button->isVisibleOnScreen() || !button->isEnabled()) return std::nullopt;
    return NodeQuery::centreOf(*button);
}

// The called ball waits on the other page: turn to it; it is on no open card: call the next.
std::optional<fw::Vec2> RoundAutoplayer::pageOrNext(PlayGameScene& scene) const {
    const GameDataManager& engine = *GameDataManager::getInstance();
    // While the ball sprite is still animated, neither button is pressed; play tries again on the
    // next frame.
    if (scene.child(PlayGameScene::kBallSprite)->getNumberOfRunningActions() > 0)
        return std::nullopt;
    if (!engine.hasBallInChecker())
        return NodeQuery::centreOf(*scene.child(PlayGameScene::kNextButton));
    return NodeQuery::centreOf(*scene.child(PlayGameScene::kPageButton));
}

void RoundAutoplayer::tap(fw::Vec2 point) {
    auto* input = fw::Director::getInstance()->getInputQueue();
    // Both phases are queued before the frame is stepped, so no finger stays down between two
    // taps.
    input->pushTouch(0, fw::EventTouch::Phase::Began, point);
    input->pushTouch(0, fw::EventTouch::Phase::Ended, point);
    _stepper.stepFrames(1);
}

}  // namespace tidewick::host
