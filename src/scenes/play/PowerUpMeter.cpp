// The power-up meter: the charge bar and its automatic use, the tapped use, and the cool-down
// bar after a use.
#include "scenes/play/PowerUpMeter.h"

#include <algorithm>
#include <iterator>

#include "engine/GameDataManager.h"
#include "framework/actions/ActionFloat.h"
#include "framework/actions/CallFunc.h"
#include "framework/actions/Sequence.h"
#include "framework/scene/Label.h"
#include "framework/scene/ProgressTimer.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "profile/User.h"
#include "shell/GameSound.h"

namespace {

// What each offered power-up does, by id (the first two ids are no power-ups), shown under the
// meter so that the picture on the button is never a bare digit or "B!".
constexpr const char* kPowerUpNames[] = {
    "",          "",       "XP MARK", "COIN MARK", "CHIP MARK", "2X PAYOUT", "GIFT BOX",
    "MORE TIME", "DAUB 1", "DAUB 2",  "DAUB 3",    "DAUB 4",    "BINGO CELL"};
static_assert(std::size(kPowerUpNames) == std::size(GameDataManager::propShadow));
// Under the status text and its bar, above the cards.
const fw::Vec2 kNameBelowStatus(0, -73);

}  // namespace

bool PowerUpMeter::init(fw::Sprite* status, fw::ui::Button* button, fw::Node* holder,
                        std::function<void()> afterUse) {
    _afterUse = std::move(afterUse);
    _status = status;
    _button = button;
    _bar = fw::ProgressTimer::create(fw::Sprite::createWithSpriteFrameName("charging.png"));
    _bar->setMidpoint(fw::Vec2(0, 0.5f));
    _bar->setBarChangeRate(fw::Vec2(1, 0));
    _bar->setAnchorPoint(fw::Vec2(0, 0.5f));
    _bar->setPosition(-3, 1.5f);
    holder->addChild(_bar);
    _name = fw::Label::createWithTTF("", "fonts/ui.ttf", 20);
    _name->setTextColor(fw::Color4B(255, 255, 255, 255));
    _name->enableOutline(fw::Color4B(13, 59, 102, 255), 2);
    _name->setPosition(_status->getPosition() + kNameBelowStatus);
    _status->getParent()->addChild(_name);
    _button->addClickEventListener([this](fw::Ref*) { usePowerUp(); });
    return true;
}

void PowerUpMeter::refresh() {
    GameDataManager* engine = GameDataManager::getInstance();
    const float shown = _bar->getPercentage();
    const int progress = engine->getChargeProgress();
    if (engine->currentProp < GameDataManager::kFirstPropId) {
        showNothingOffered();
        if (_coolingDown) _bar->setPercentage(0);
    } else if (_coolingDown) {
        refreshCooling(shown, progress);
    } else {
        refreshCharging(shown, progress);
    }
}

void PowerUpMeter::showNothingOffered() {
    if (User::Instance()->getProp() == 0) _status->setSpriteFrame("no_powerups.png");
    _button->setVisible(false);
    _name->setVisible(false);
}

void PowerUpMeter::showOffer(bool enabled) {
    const int offered = GameDataManager::getInstance()->currentProp;
    const char* picture = GameDataManager::propShadow[offered];
    _button->loadTextures(picture, picture, "", fw::ui::TextureResType::PLIST);
    _name->setString(kPowerUpNames[offered]);
    _name->setVisible(true);
    _button->setVisible(true);
    _button->setEnabled(enabled);
}

void PowerUpMeter::refreshCharging(float shown, int progress) {
    showOffer(progress == 100);
    _status->setSpriteFrame("chargeText.png");
    // A redraw during the last cool-down animation starts the charge from what is charged.
    rebuildBar("charging.png", std::min(shown, static_cast<float>(progress)));
    if (progress <= shown) return;
    GameSound::play("powerup_charge.mp3");
    animateBar(shown, static_cast<float>(progress), kChargeSeconds, progress == 100);
}

void PowerUpMeter::refreshCooling(float shown, int progress) {
    showOffer(false);
    _status->setSpriteFrame("cold_down.png");
    rebuildBar("cold_progress.png", shown);
    if (progress < shown) GameSound::play("cooldown.mp3");
    animateBar(shown, static_cast<float>(progress), kCoolSeconds, false);
    if (progress == 0) _coolingDown = false;
}

void PowerUpMeter::rebuildBar(const char* frame, float percent) {
    _bar->stopActionByTag(kBarActionTag);
    _bar->setSprite(fw::Sprite::createWithSpriteFrameName(frame));
    _bar->setPercentage(percent);
}

void PowerUpMeter::animateBar(float from, float to, float seconds, bool useAtEnd) {
    fw::ProgressTimer* bar = _bar;
    auto* tween = fw::ActionFloat::create(
        seconds, from, to, [bar](double value) { bar->setPercentage(static_cast<float>(value)); });
    fw::Action* action = useAtEnd ? static_cast<fw::Action*>(fw::Sequence::create(
                                        tween, fw::CallFunc::create([this] { usePowerUp(); })))
                                  : tween;
    action->setTag(kBarActionTag);
    _bar->runAction(action);
}

// The engine fires only a full meter, so the tap and the automatic use make one use between
// them; a page with nothing the power-up can work on leaves it offered and the meter full.
void PowerUpMeter::usePowerUp() {
    if (_coolingDown || !GameDataManager::getInstance()->useProp()) return;
    _coolingDown = true;
    _afterUse();
}
