// The session player of scripted runs: whole rounds through the screens, by taps.
#include "desktop/SessionPlayer.h"

#include <cmath>

#include "config/ChapterData.h"
#include "desktop/NodeQuery.h"
#include "desktop/PlaceholderOverlay.h"
#include "desktop/RoundAutoplayer.h"
#include "desktop/SceneDump.h"
#include "engine/GameDataManager.h"
#include "framework/base/Director.h"
#include "framework/base/InputQueue.h"
#include "framework/scene/Layer.h"
#include "framework/scene/Scene.h"
#include "framework/scene/TransitionScene.h"
#include "profile/User.h"
#include "scenes/map/ChapterBetScene.h"
#include "scenes/map/ChooseMissionScene.h"
#include "scenes/map/GuideManager.h"
#include "scenes/map/MapDotPlace.h"
#include "scenes/map/SpecialBonusPanel.h"
#include "scenes/result/ResultScene.h"
#include "widgets/TopBar.h"

namespace tidewick::host {
namespace {

// Result panel, bet panel and top bar controls.
constexpr int kPlayAgain = 51, kToMap = 167;
constexpr int kBetUp = 68, kCardsUp = 69, kBetDown = 70, kCardsDown = 71, kPlay = 85;
// The top bar's ways to the shops and side popups, with the map's campaign and gift.
constexpr int kSideTrips[] = {TopBar::kChipsButton,
                              TopBar::kPowerButton,
                              TopBar::kCoinsButton,
                              TopBar::kSkinShopButton,
                              ChooseMissionScene::kCampaignButton,
                              ChooseMissionScene::kMarkerButton,
                              ChooseMissionScene::kSettingsButton,
                              SpecialBonusPanel::kCollectButton};
constexpr int kSideTripPercent = 40;
constexpr int kBackgroundTripPercent = 20;
constexpr int kPlayAgainPercent = 60;
constexpr int kWatchWholeResultPercent = 50;
constexpr double kPageTurnSeconds = 1.0;
constexpr double kGuideReadSeconds = 2.0;

template <class T>
T* findIn(fw::Node* node) {
    if (node == nullptr) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (fw::Node* child : node->getChildren())
        if (T* found = findIn<T>(child)) return found;
    return nullptr;
}

fw::Scene* runningScene() {
    return fw::Director::getInstance()->getRunningScene();
}

int openPages() {
    const int level = User::Instance()->level;
    return std::clamp((level + MapDotPlace::kDotsPerPage - 1) / MapDotPlace::kDotsPerPage, 1,
                      ChooseMissionScene::kPageCount);
}

ChapterData* chapterOfPage(int page) {
    auto& chapters = GameDataManager::getInstance()->chapterList;
    const size_t index = static_cast<size_t>(page - 1);
    return index < chapters.size() ? chapters[index].get() : nullptr;
}

int lowestBet(const ChapterData* chapter) {
    return chapter && !chapter->bets.empty() ? chapter->bets.front() : 0;
}

}  // namespace

SessionPlayer::SessionPlayer(fw::FrameStepper& stepper, uint64_t seed, Lifecycle lifecycle)
    : _stepper(stepper), _choices(seed), _popups(_choices), _lifecycle(std::move(lifecycle)) {}

std::optional<std::string> SessionPlayer::play(int rounds) {
    const int target = _rounds + rounds;
    int64_t lastProgress = _stepper.framesStepped();
    int counted = _rounds;
    while (_rounds < target) {
        step();
        if (_rounds != counted) {
            counted = _rounds;
            lastProgress = _stepper.framesStepped();
        }
        if (_stepper.framesStepped() - lastProgress > std::llround(kStuckSeconds * 60))
            return "no round ended in " + std::to_string(std::lround(kStuckSeconds)) +
                   " s, stuck on " + whereItStands();
    }
    return std::nullopt;
}

// One look at the screen and one answer to it.
void SessionPlayer::step() {
    fw::Scene* scene = runningScene();
    if (scene == nullptr || dynamic_cast<fw::TransitionScene*>(scene)) return waitSeconds(0.1);
    // An advertisement or video takes every touch while it stands: a person waits it out.
    if (PlaceholderOverlay::isShowing()) return waitSeconds(0.1);
    if (fw::Node* popup = SessionPopups::topmost(scene)) return onPopup(*popup);
    _seenPopup = nullptr;
    auto* result = findIn<ResultScene>(scene);
    auto* map = findIn<ChooseMissionScene>(scene);
    // A screen is met anew when the step before saw another one (a freed screen's address may
    // come back for the next).
    const bool newResult = result && !_onResult, newMap = map && !_onMap;
    _onResult = result != nullptr;
    _onMap = map != nullptr;
    if (!result && followGuide()) return;
    if (RoundAutoplayer::findPlayLayer()) {
        RoundAutoplayer(_stepper).play(kReactionSeconds, RoundAutoplayer::Moment::kTimeOffer);
        return;
    }
    if (result) return onResult(newResult);
    if (auto* bet = findIn<ChapterBetScene>(scene)) return onBet(*bet);
    if (map) return onMap(*map, newMap);
    waitSeconds(0.1);
}

// A popup is answered once it has opened (a person reads it first).
void SessionPlayer::onPopup(fw::Node& popup) {
    if (&popup != _seenPopup) {
        _seenPopup = &popup;
        _popupSeenAt = _stepper.framesStepped();
    }
    if (_stepper.framesStepped() - _popupSeenAt < std::llround(1.2 * 60)) return waitSeconds(0.1);
    const bool needChips = User::Instance()->chips < cheapestRound();
    if (const auto point = _popups.answer(popup, needChips)) return tap(*point);
    waitSeconds(0.1);
}

void SessionPlayer::onMap(ChooseMissionScene& map, bool arrived) {
    if (arrived) {
        _pageTarget = 0;
        if (_choices.chance(kSideTripPercent) && sideTrip()) return;
    }
    if (User::Instance()->chips < cheapestRound()) {
        if (!press(std::to_string(TopBar::kChipsButton))) waitSeconds(0.1);
        return;
    }
    if (_pageTarget == 0) {
        do {
            _pageTarget = _choices.between(1, openPages());
        } while (lowestBet(chapterOfPage(_pageTarget)) > User::Instance()->chips);
    }
    enterChapter(map, _pageTarget);
}

// A new player is led by the guide: it reads each panel the guide shows, then presses its button
// once, and does nothing else until the guide is over (it holds the guided round's start).
bool SessionPlayer::followGuide() {
    // The index names the next step: the last panel still shows once it has reached the end.
    const fw::Node* panel = GuideManager::getInstance()->guideOverlay.get();
    if (User::guideIndex >= GuideManager::kGuideOverIndex && panel == nullptr) return false;
    const GuideStep shown{User::guideIndex, panel};
    if (shown != _guideShown) {
        _guideShown = shown;
        _guideShownAt = _stepper.framesStepped();
    }
    const bool read =
        _stepper.framesStepped() - _guideShownAt >= std::llround(kGuideReadSeconds * 60);
    if (read && shown != _guidePressed && press(std::to_string(GuideManager::kStepButtonTag))) {
        _guidePressed = shown;
        return true;
    }
    waitSeconds(0.1);
    return true;
}

// A shop, a side popup, the day's gift or a trip to the background and back.
bool SessionPlayer::sideTrip() {
    if (_choices.chance(kBackgroundTripPercent)) {
        if (_lifecycle.background) _lifecycle.background();
        waitSeconds(_choices.between(1, 30));
        if (_lifecycle.foreground) _lifecycle.foreground();
        waitSeconds(kReactionSeconds);
        return true;
    }
    const int tag = kSideTrips[_choices.between(0, std::size(kSideTrips) - 1)];
    return press(std::to_string(tag));
}

void SessionPlayer::enterChapter(ChooseMissionScene& map, int page) {
    if (map.getMapPage() != page) {
        const bool forward = map.getMapPage() < page;
        press(std::to_string(forward ? ChooseMissionScene::kNextButton
                                     : ChooseMissionScene::kPreviousButton));
        return waitSeconds(kPageTurnSeconds);
    }
    const int first = (page - 1) * MapDotPlace::kDotsPerPage + 1;
    const int last = std::min(page * MapDotPlace::kDotsPerPage, User::Instance()->level);
    const int dot = MapDotPlace::ofLevel(_choices.between(first, std::max(first, last))).dotTag;
    if (!press(std::to_string(ChooseMissionScene::kDotContainerTag) + "/" + std::to_string(dot)))
        waitSeconds(0.1);
    waitSeconds(3);
}

// A card count and a bet at random among those it can pay, set with the arrows, then play.
void SessionPlayer::onBet(ChapterBetScene& bet) {
    const ChapterData* chapter = bet.getChapter();
    const int chips = User::Instance()->chips;
    if (chapter == nullptr || chips < lowestBet(chapter)) {
        press(std::to_string(TopBar::kChipsButton));
        return;
    }
    int cards =
        _choices.between(1, std::min(ChapterBetScene::kMaxCards, chips / lowestBet(chapter)));
    int levels = 0;
    while (levels < static_cast<int>(chapter->bets.size()) &&
           chapter->bets[levels] * cards <= chips)
        ++levels;
    const int level = _choices.between(1, levels);
    for (int i = 0; i < 12 && bet.getCardCount() != cards; ++i) {
        press(std::to_string(bet.getCardCount() < cards ? kCardsUp : kCardsDown));
        waitSeconds(0.1);
    }
    for (int i = 0; i < 12 && bet.getBetIndex() != level; ++i) {
        press(std::to_string(bet.getBetIndex() < level ? kBetUp : kBetDown));
        waitSeconds(0.1);
    }
    press(std::to_string(kPlay));
    waitSeconds(1);
}

// Watches the payout to its end or leaves early; then plays again or goes to the map.
void SessionPlayer::onResult(bool arrived) {
    if (arrived) {
        ++_rounds;
        const bool watchAll = _choices.chance(kWatchWholeResultPercent);
        _leaveResultAt = _stepper.framesStepped() + 60 * (watchAll ? 20 : _choices.between(1, 4));
        return;
    }
    if (_stepper.framesStepped() < _leaveResultAt) return waitSeconds(0.1);
    // The guide ends on the map.
    const bool again =
        User::guideIndex >= GuideManager::kGuideOverIndex && _choices.chance(kPlayAgainPercent);
    press(std::to_string(again ? kPlayAgain : kToMap));
    waitSeconds(1);
}

void SessionPlayer::tap(fw::Vec2 point) {
    auto* input = fw::Director::getInstance()->getInputQueue();
    input->pushTouch(0, fw::EventTouch::Phase::Began, point);
    input->pushTouch(0, fw::EventTouch::Phase::Ended, point);
    _stepper.stepFrames(1);
    waitSeconds(kReactionSeconds);
}

bool SessionPlayer::press(const std::string& path) {
    fw::Node* node = NodeQuery::findTopmostVisible(runningScene(), path);
    if (node == nullptr) return false;
    tap(NodeQuery::centreOf(*node));
    return true;
}

void SessionPlayer::waitSeconds(double seconds) {
    _stepper.stepSeconds(seconds);
}

int SessionPlayer::cheapestRound() {
    int cheapest = 0;
    for (int page = 1; page <= openPages(); ++page) {
        const int bet = lowestBet(chapterOfPage(page));
        if (bet > 0 && (cheapest == 0 || bet < cheapest)) cheapest = bet;
    }
    return cheapest;
}

std::string SessionPlayer::whereItStands() {
    fw::Scene* scene = runningScene();
    if (scene == nullptr) return "no scene";
    std::string where = SceneDump::typeName(*scene);
    for (fw::Node* node = scene; !node->getChildren().empty();) {
        node = node->getChildren().front();
        where = SceneDump::typeName(*node);
        if (dynamic_cast<fw::Layer*>(node)) break;
    }
    fw::Node* popup = SessionPopups::topmost(scene);
    if (popup == nullptr) return where;
    where += " under " + SceneDump::typeName(*popup) + " showing";
    std::vector<fw::Node*> drawn;
    fw::Node::collectInDrawOrder(popup, drawn);
    for (const fw::Node* node : drawn) {
        if (node->isVisibleOnScreen() && !node->describeText().empty())
            where += " \"" + node->describeText() + "\"";
    }
    return where;
}

}  // namespace tidewick::host
