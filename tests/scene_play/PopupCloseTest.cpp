// Every popup and prompt, laid over a round in play: the control that closes it is pressed, and
// while it shrinks every control it has is pressed again, twice. Nothing may move a second time:
// not the chips, coins, power-ups, sound switches, head icon or skin, not the bonus timer, no
// bought time, and no further request reaches the host.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "PlaySceneTest.h"
#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/base/Director.h"
#include "framework/scene/MenuItem.h"
#include "framework/scene/Scene.h"
#include "framework/ui/Text.h"
#include "framework/ui/Widget.h"
#include "popups/ChangeCoins.h"
#include "popups/EarnPrompt.h"
#include "popups/ExitGame.h"
#include "popups/HeadIconScene.h"
#include "popups/LevelUpPrompt.h"
#include "popups/PromptTip.h"
#include "popups/Shopping.h"
#include "popups/SkinShopping.h"
#include "profile/User.h"
#include "scenes/map/CampaignPopup.h"
#include "scenes/map/DailyLuckyPopup.h"
#include "scenes/map/OddsPopup.h"
#include "scenes/map/PlayerStatsPopup.h"
#include "scenes/map/RatePopup.h"
#include "scenes/map/RateThanksPopup.h"
#include "scenes/map/SettingsPopup.h"
#include "scenes/play/BonusOverPopup.h"
#include "scenes/play/BonusStarTip.h"
#include "scenes/play/PlayGameScene.h"
#include "scenes/play/TimeOfferPopup.h"
#include "support/RecordingHost.h"

namespace fwtest {
namespace {

// What a control can move.
struct Holdings {
    int chips, coins, props;
    std::string style;
    int theme;
    bool music, effects;
    int bonusEnd;
    // Compares member by member, so a field added to Holdings is checked without further code
    // here.
    bool operator==(const Holdings&) const = default;
};

// GoogleTest prints both sides of a failed EXPECT_EQ through this operator.
std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    return out << "chips " << h.chips << ", coins " << h.coins << ", props " << h.props
               << ", style " << h.style << ", theme " << h.theme << ", bonus end " << h.bonusEnd;
}

// A widget is judged as a widget alone and is not tried as a menu item afterwards. A text or
// picture that takes no touches does not count as a control.
bool isControl(const fw::Node* node) {
    if (const auto* widget = dynamic_cast<const fw::ui::Widget*>(node))
        return widget->isEnabled() && widget->isTouchEnabled();
    const auto* item = dynamic_cast<const fw::MenuItem*>(node);
    return item != nullptr && item->isEnabled();
}

// An invisible node hides its whole subtree from the search. A parent is added before its children
// and siblings follow in child order, which is the order controlTagged and lastControl depend on.
void collectControls(fw::Node* node, std::vector<fw::Node*>& found) {
    if (!node->isVisible()) return;
    if (isControl(node)) found.push_back(node);
    for (fw::Node* child : node->getChildren())
        collectControls(child, found);
}

// The first control of that tag anywhere under `root`.
fw::Node* controlTagged(fw::Node* root, int tag) {
    std::vector<fw::Node*> controls;
    collectControls(root, controls);
    // Only visible, enabled controls are compared, so a label with the same tag is passed over,
    // and a disabled button with it gives nullptr.
    for (fw::Node* control : controls) {
        if (control->getTag() == tag) return control;
    }
    return nullptr;
}

// The last control under `root`: the close button added after the rest.
fw::Node* lastControl(fw::Node* root) {
    std::vector<fw::Node*> controls;
    collectControls(root, controls);
    return controls.empty() ? nullptr : controls.back();
}

// Adds `popup` over the play scene, as the scene opens its popups.
fw::Node* laidOver(PlayGameScene* play, fw::Node* popup) {
    // The order 200 draws the popup above children of play with a lower one. As a child of play it
    // is also found by childOfType.
    play->addChild(popup, 200);
    return popup;
}

template <class T>
T* childOfType(fw::Node* parent) {
    // Looks at direct children only and returns the first match, so an older popup of the same
    // type would hide a newer one.
    for (fw::Node* child : parent->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
    }
    return nullptr;
}

fw::Node* openBonusOver(PlayGameScene* play) {
    // The popup gets the screen's own bonus timer text, so play must be built already. The
    // callback does nothing here, and the popup is then fetched from play's children.
    BonusOverPopup::open(
        play, {static_cast<fw::ui::Text*>(play->child(PlayGameScene::kBonusTimer)), [] {}});
    return childOfType<BonusOverPopup>(play);
}

// One way to open a popup and one way to close it. A popup with two closing buttons takes two
// cases, as the bonus-over popup does. The name also becomes the test's name.
struct PopupCase {
    const char* name;
    // Opens the popup over the play scene and answers it.
    std::function<fw::Node*(PlayGameScene*)> open;
    // The control whose press starts the close (nullptr: a tap anywhere).
    std::function<fw::Node*(fw::Node*)> closingControl;
};

// Each entry runs as a test of its own, so a new popup needs just a new entry. The entries hold
// functions rather than popups because the table is built before any fixture exists; the popups
// are created later, once the round has started.
const PopupCase kPopups[] = {
    {"time offer, +10 s",
     [](PlayGameScene* play) {
         // The three callbacks do nothing, so bought seconds are not added to the clock by this
         // case.
         return laidOver(play, TimeOfferPopup::create({[](int) {}, [] {}, [] {}}));
     },
     [](fw::Node* popup) { return controlTagged(popup, TimeOfferPopup::kTenSeconds); }},
    {"bonus over, +1 hour", openBonusOver,
     [](fw::Node* popup) { return controlTagged(popup, BonusOverPopup::kExtend); }},
    {"bonus over, let it end", openBonusOver,
     [](fw::Node* popup) { return controlTagged(popup, BonusOverPopup::kLetEnd); }},
    {"first-star tip", [](PlayGameScene* play) { return laidOver(play, BonusStarTip::create()); },
     [](fw::Node* popup) { return static_cast<BonusStarTip*>(popup)->closeButton(); }},
    {"prompt tip",
     [](PlayGameScene* play) { return laidOver(play, PromptTip::create(2, "updateUserData", "")); },
     [](fw::Node* popup) { return controlTagged(popup, PromptTip::kCloseButton); }},
    {"level-up prompt",
     [](PlayGameScene*) -> fw::Node* {
         // The pending level is set before the prompt is asked for. The prompt is looked for on
         // the running scene, not on play, unlike the popups laid over with laidOver.
         User::Instance()->levelUpPending = 1;
         LevelUpPrompt::showLevelUpAni();
         return childOfType<LevelUpPrompt>(fw::Director::getInstance()->getRunningScene());
     },
     nullptr},
    {"shop", [](PlayGameScene* play) { return laidOver(play, Shopping::create()); },
     [](fw::Node* popup) { return controlTagged(popup, Shopping::kCloseButton); }},
    {"coin exchange, change",
     [](PlayGameScene* play) { return laidOver(play, ChangeCoins::create()); },
     [](fw::Node* popup) { return controlTagged(popup, ChangeCoins::kExchangeButton); }},
    {"skin shop", [](PlayGameScene* play) { return laidOver(play, SkinShopping::create()); },
     [](fw::Node* popup) { return controlTagged(popup, SkinShopping::kCloseTag); }},
    {"head icons", [](PlayGameScene* play) { return laidOver(play, HeadIconScene::create()); },
     [](fw::Node* popup) { return controlTagged(popup, HeadIconScene::kCloseTag); }},
    {"exit prompt", [](PlayGameScene*) -> fw::Node* { return ExitGame::create(); },
     [](fw::Node* popup) { return controlTagged(popup, ExitGame::kNoTag); }},
    {"earn prompt", [](PlayGameScene*) -> fw::Node* { return EarnPrompt::create(); }, lastControl},
    {"campaign", [](PlayGameScene* play) -> fw::Node* { return CampaignPopup::open(play); },
     lastControl},
    {"daily lucky", [](PlayGameScene* play) -> fw::Node* { return DailyLuckyPopup::open(play); },
     lastControl},
    {"rate, later", [](PlayGameScene* play) -> fw::Node* { return RatePopup::open(play); },
     [](fw::Node* popup) { return controlTagged(popup, RatePopup::kLaterTag); }},
    {"rate thanks", [](PlayGameScene* play) -> fw::Node* { return RateThanksPopup::open(play); },
     [](fw::Node* popup) { return controlTagged(popup, RateThanksPopup::kOkTag); }},
    {"settings", [](PlayGameScene*) -> fw::Node* { return SettingsPopup::open(); },
     [](fw::Node* popup) { return controlTagged(popup, SettingsPopup::kCloseTag); }},
    {"odds",
     [](PlayGameScene*) -> fw::Node* {
         return OddsPopup::open(*GameDataManager::getInstance()->chapterList[0], 1, 2);
     },
     [](fw::Node* popup) { return controlTagged(popup, OddsPopup::kCloseTag); }},
    {"statistics", [](PlayGameScene*) -> fw::Node* { return PlayerStatsPopup::open(); },
     [](fw::Node* popup) { return controlTagged(popup, PlayerStatsPopup::kCloseTag); }},
};

// GoogleTest calls this by name to show the parameter in its output; without it the struct would
// appear as raw bytes.
void PrintTo(const PopupCase& popupCase, std::ostream* out) {
    *out << popupCase.name;
}

// WithParamInterface adds the parameter to the existing fixture, so the tests keep the helpers of
// PlaySceneTest and reach their case through GetParam.
class PopupCloseTest : public PlaySceneTest, public ::testing::WithParamInterface<PopupCase> {
protected:
    // The values are matched to the fields of Holdings by position, so both orders must change
    // together; swapped integers would still compile. The bonus end comes from the chapter, the
    // rest from the user.
    Holdings holdings() const {
        const User& user = *User::Instance();
        return {user.chips, user.coins,       user.getProp(),    user.style,
                user.theme, User::g_music_on, User::g_effect_on, chapter->bonusEndTime};
    }

    // Began on every control at once (and the middle of the screen), ended in the next frame.
    void pressEverything(fw::Node* popup) {
        // Collected anew on each call, because the popup is shrinking and its controls have moved
        // since the last press.
        std::vector<fw::Node*> controls;
        collectControls(popup, controls);
        std::vector<fw::Vec2> points{fw::Vec2(667, 375)};
        // The points are worked out before the first touch begins, so a control that vanishes
        // during the touches is not read again.
        for (fw::Node* control : controls) {
            const fw::Rect box = control->getWorldBoundingBox();
            points.emplace_back(box.getMidX(), box.getMidY());
        }
        // Each point is a finger of its own, numbered from 1. The loop that ends the touches must
        // use the same numbers, or a press would not be matched with its release.
        for (size_t i = 0; i < points.size(); ++i)
            touchBegin(points[i], static_cast<int>(i + 1));
        stepFrames(1);
        for (size_t i = 0; i < points.size(); ++i)
            touchEnd(points[i], static_cast<int>(i + 1));
        stepFrames(1);
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it is there for the
    // whole test.
    RecordingHost host;
};

TEST_P(PopupCloseTest, NoControlActsOnceTheCloseHasStarted) {
    const PopupCase& popupCase = GetParam();
    // The popup needs a play screen to lie over, and the clock check below needs a running round.
    startRound(1);
    User::Instance()->chips = 5000;
    // This reference keeps the popup alive after it leaves its parent, so that getParent can still
    // be asked at the end.
    fw::RefPtr<fw::Node> popup(popupCase.open(play));
    ASSERT_NE(popup.get(), nullptr);
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    stepSeconds(0.6);                                 // grown in
    // The prompt without a closing control gets 3.1 seconds in total. Its award has to be paid
    // before the snapshot, or the payment would look like a second effect of the close.
    if (!popupCase.closingControl) stepSeconds(2.5);  // the level-up award is paid
    if (popupCase.closingControl) {
        tapNode(popupCase.closingControl(popup.get()));
    } else {
        tap(fw::Vec2(667, 375));
    }
    // Taken after the first press, so what that press rightly changes, such as exchanged coins,
    // belongs to the baseline.
    const Holdings afterFirstPress = holdings();
    // The later comparison allows two seconds either way: from 50 the clock may read 48 to 52,
    // while ten added seconds would fail.
    const int64_t secondsLeft = engine->getRemainingSeconds();
    // Takes the requests made so far out of the record, which leaves the later call with those of
    // the repeated presses alone.
    const std::vector<std::string> hostCalls = host.takeCalls();
    // The popup must still be on screen here; had it gone at once, the presses that follow would
    // not reach its controls and would prove nothing.
    ASSERT_NE(popup->getParent(), nullptr) << "the close is animated";
    pressEverything(popup.get());
    pressEverything(popup.get());
    // Lets the close finish and gives a delayed effect of the extra presses time to show before
    // the values are compared.
    stepSeconds(1.0);
    EXPECT_EQ(holdings(), afterFirstPress);
    // The round clock may have run meanwhile, never gained bought time twice.
    EXPECT_NEAR(engine->getRemainingSeconds(), secondsLeft, 2);
    EXPECT_EQ(host.takeCalls(), std::vector<std::string>())
        << "host calls before: " << hostCalls.size();
    EXPECT_EQ(popup->getParent(), nullptr) << "closed";
    EXPECT_EQ(fw::Director::getInstance()->getRunningScene(), scene) << "no screen was left";
}

INSTANTIATE_TEST_SUITE_P(EveryPopup, PopupCloseTest, ::testing::ValuesIn(kPopups),
                         [](const ::testing::TestParamInfo<PopupCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 // Test names may not hold spaces or punctuation, so "time offer,
                                 // +10 s" becomes timeoffer10s. Two cases must still differ after
                                 // this. The cast is needed because isalnum is undefined for
                                 // negative char values.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace fwtest
