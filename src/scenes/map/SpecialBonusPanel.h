// The map's timed gift in the top bar: every four hours after the last collection the player
// may collect 30 chips with one press. While the gift is ready the collect button shows;
// otherwise a timer counts down the time left. The panel is a node added to the map layer: it
// ticks every second and re-evaluates when the game returns to the foreground for as long as
// the map lives. The period itself lives in the profile (`User::specialBonusTime`).
#pragma once

#include <functional>

#include "framework/base/RefPtr.h"
#include "framework/scene/Node.h"

class SpecialBonusPanel : public fw::Node {
public:
    static constexpr int kPeriodSeconds = 14400;
    static constexpr int kPrizeChips = 30;
    static constexpr int kMaxWaitTicks = 12;
    // bonusState values.
    static constexpr int kWaiting = -1;
    static constexpr int kGaveUp = -2;
    static constexpr int kReady = 0;
    static constexpr int kCounting = 1;
    // Top bar tags.
    static constexpr int kCollectButton = 21;
    static constexpr int kWaitingBackground = 22;
    static constexpr int kTimerText = 58;
    // Where the flying chips land: the chips counter of the top bar.
    static constexpr float kChipsCounterX = 348;
    static constexpr float kChipsCounterY = 705;

    // `topBar` holds nodes 21, 22 and 58; `chipsChanged` refreshes the map's counters after a
    // collection (ChooseMissionScene::updateUserData). Add the panel to the map layer.
    static SpecialBonusPanel* create(fw::Node* topBar, std::function<void()> chipsChanged) {
        return fw::create<SpecialBonusPanel>(topBar, std::move(chipsChanged));
    }
    bool init(fw::Node* topBar, std::function<void()> chipsChanged);

    void SpecBonus_Init();
    void SpecBonus_FreshUI();
    void SpecBonus_Update(float dt);
    void SpecBonus_SetState(int state);
    void SpecBonus_SetCollectBtn(bool collectable);
    // Evaluates the state from the clock; -1 when the time is unknown.
    int SpecBonus_DegeleteServerTimeChange();
    void SpecBonus_EnterForeground();
    void SpecBonus_Restart();
    // Click handler of the collect button.
    void openBonus(fw::Ref* sender);

    int bonusState = kWaiting;
    int bonusRemaining = -1;
    int waitTicks = 0;

private:
    void flyPrize(fw::Node* button);

    fw::RefPtr<fw::Node> _topBar;
    std::function<void()> _chipsChanged;
};
