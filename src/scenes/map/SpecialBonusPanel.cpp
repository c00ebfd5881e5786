// The special bonus panel: states, countdown and collection.
#include "scenes/map/SpecialBonusPanel.h"

#include <cstdint>

#include "engine/GameDataManager.h"
#include "framework/actions/MoveBy.h"
#include "framework/actions/RemoveSelf.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/platform/SettingsScope.h"
#include "framework/scene/Label.h"
#include "framework/ui/Button.h"
#include "framework/ui/Text.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameSound.h"

namespace {

// Eleven characters each, so the text keeps its width while the dots cycle.
constexpr const char* kWaitingTexts[] = {"loading.   ", "loading..  ", "loading... ",
                                         "loading...."};
constexpr int kFlyingChips = 30;
constexpr float kFlightSeconds = 2.0f;

// specialBonusTime - now + period, wrapping as 32-bit signed arithmetic does.
int remainingSeconds(int lastCollection, int now) {
    // Unsigned subtraction and addition wrap without undefined behaviour, which signed overflow
    // would not. With a collection at 1000 and the clock at 5000 the result is 1000 - 5000 + 14400
    // = 10400 seconds left; at 15400 it is 0, and later it turns negative.
    const uint32_t wrapped = static_cast<uint32_t>(lastCollection) - static_cast<uint32_t>(now) +
                             static_cast<uint32_t>(SpecialBonusPanel::kPeriodSeconds);
    return static_cast<int32_t>(wrapped);
}

}  // namespace

bool SpecialBonusPanel::init(fw::Node* topBar, std::function<void()> chipsChanged) {
    if (!fw::Node::init()) return false;
    _topBar = topBar;
    _chipsChanged = std::move(chipsChanged);
    if (_topBar) {
        // A missing child or one of another type casts to null, so the panel still runs without a
        // collect button.
        if (auto* collect = dynamic_cast<fw::ui::Button*>(_topBar->getChildByTag(kCollectButton)))
            collect->addClickEventListener([this](fw::Ref* sender) { openBonus(sender); });
    }
    // The state is evaluated before the first drawing, so the timer shows the time left at once
    // instead of after the first one-second tick.
    SpecBonus_Init();
    SpecBonus_FreshUI();
    schedule([this](float dt) { SpecBonus_Update(dt); }, 1.0f, "SpecBonus_Update");
    return true;
}

void SpecialBonusPanel::SpecBonus_Init() {
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        fw::EventListenerCustom::create("applicationWillEnterForeground",
                                        [this](fw::EventCustom*) { SpecBonus_EnterForeground(); }),
        this);
    SpecBonus_DegeleteServerTimeChange();
}

int SpecialBonusPanel::SpecBonus_DegeleteServerTimeChange() {
    const int now = GameDataManager::getInstance()->getLocalTime();
    // An unknown time leaves state and remaining seconds as they were, so a waiting panel keeps
    // waiting and a counting one keeps its last value.
    if (now == -1) return -1;
    User* user = User::Instance();
    // A profile without a start time begins its period now: the first gift comes after the full
    // 14400 seconds, not immediately.
    if (user->specialBonusTime == -1) {
        user->specialBonusTime = now;
        user->saveUserData();
    }
    const int remaining = remainingSeconds(user->specialBonusTime, now);
    bonusRemaining = remaining <= 0 ? 0 : remaining;
    // Zero already counts as ready, so the gift opens exactly when the period has passed. This
    // runs on each counting tick, and SpecBonus_SetState ignores the repeats.
    SpecBonus_SetState(remaining <= 0 ? kReady : kCounting);
    return 0;
}

void SpecialBonusPanel::SpecBonus_EnterForeground() {
    SpecBonus_DegeleteServerTimeChange();
}

void SpecialBonusPanel::SpecBonus_SetState(int state) {
    if (state == bonusState) return;
    bonusState = state;
    // Giving up takes this path too: it is not kReady, so the collect button stays hidden.
    // Remaining seconds and wait ticks are reset just for a new wait.
    if (state != kWaiting) {
        SpecBonus_SetCollectBtn(state == kReady);
        return;
    }
    SpecBonus_SetCollectBtn(false);
    bonusRemaining = -1;
    waitTicks = 0;
}

void SpecialBonusPanel::SpecBonus_SetCollectBtn(bool collectable) {
    if (!_topBar) return;
    const struct {
        int tag;
        bool visible;
    } nodes[] = {{kCollectButton, collectable},
                 {kWaitingBackground, !collectable},
                 {kTimerText, !collectable}};
    for (const auto& [tag, visible] : nodes) {
        if (fw::Node* node = _topBar->getChildByTag(tag)) node->setVisible(visible);
    }
}

void SpecialBonusPanel::SpecBonus_Update(float) {
    if (bonusState == kWaiting) {
        // The limit is exceeded on the thirteenth tick, about 13 seconds into the wait. This
        // branch does not ask the clock again; a return to the foreground does, and can still lead
        // out of waiting or giving up.
        if (++waitTicks > kMaxWaitTicks) SpecBonus_SetState(kGaveUp);
    } else if (bonusState == kCounting) {
        // Read from the clock, not counted down: ticks missed while loading or in the
        // background never make the gift late.
        SpecBonus_DegeleteServerTimeChange();
    }
    SpecBonus_FreshUI();
}

void SpecialBonusPanel::SpecBonus_FreshUI() {
    auto* timer =
        _topBar ? dynamic_cast<fw::ui::Text*>(_topBar->getChildByTag(kTimerText)) : nullptr;
    if (timer == nullptr) return;
    if (bonusState == kWaiting) {
        // The remainder cycles the four texts: tick 3 shows four dots, tick 4 starts again with
        // one.
        timer->setString(kWaitingTexts[waitTicks % 4]);
    } else if (bonusState == kCounting) {
        timer->setString(StringKit::getTimeStringHHMMSS(bonusRemaining));
    } else {
        timer->setString("");
    }
}

void SpecialBonusPanel::openBonus(fw::Ref* sender) {
    GameSound::play("collect_now.mp3");
    {
        // The chips and the new period are one save.
        fw::SettingsScope scope;
        User::Instance()->addChips(kPrizeChips, "special bonus");
        // The restart must stay inside the scope: its own save then joins the one for the chips,
        // so a new period is not stored apart from its prize.
        SpecBonus_Restart();
    }
    // Runs after the scope has closed, so the counters are refreshed when chips and period are
    // both updated.
    if (_chipsChanged) _chipsChanged();
    if (auto* button = dynamic_cast<fw::Node*>(sender)) flyPrize(button);
}

// "+30" grows and rises from the button while the chips fly to the counter.
void SpecialBonusPanel::flyPrize(fw::Node* button) {
    fw::Node* map = getParent();
    // The flight is decoration. Without a map or a button parent it is skipped, and the chips have
    // already been added.
    if (map == nullptr || button->getParent() == nullptr) return;
    // The button's position is relative to its own parent, so it goes through world space to reach
    // the map's coordinates, in which the label and the chips are placed.
    const fw::Vec2 start =
        map->convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()));
    fw::Label* prize = fw::Label::createWithBMFont("xp.fnt", "+30", fw::TextHAlignment::LEFT);
    prize->setPosition(start);
    prize->setScale(0.1f);
    map->addChild(prize);
    // Growing for 0.5 seconds and rising for 1.5 adds up to the 2 seconds of the chips' flight;
    // the label then removes itself.
    prize->runAction(fw::Sequence::create(fw::ScaleTo::create(0.5f, 0.8f),
                                          fw::MoveBy::create(1.5f, fw::Vec2(0, 60)),
                                          fw::RemoveSelf::create()));
    CFunctionalManager::getInstance()->showParticleAni(kFlightSeconds, map, "chips_shadow.png",
                                                       kFlyingChips, start,
                                                       fw::Vec2(kChipsCounterX, kChipsCounterY));
}

void SpecialBonusPanel::SpecBonus_Restart() {
    User* user = User::Instance();
    user->specialBonusTime = GameDataManager::getInstance()->getLocalTime();
    user->saveUserData();
    // Waiting comes first so that the collect button disappears and the ticks restart even when
    // the time is unknown. With a known time the next call moves straight on to counting.
    SpecBonus_SetState(kWaiting);
    SpecBonus_DegeleteServerTimeChange();
}
