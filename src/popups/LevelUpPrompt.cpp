// The level-up prompt: celebrates one level gained, pays that level's chips and, when more
// level-ups are waiting, opens the next prompt as it closes.
#include "popups/LevelUpPrompt.h"

#include "framework/actions/ActionFloat.h"
#include "framework/actions/CallFunc.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/RotateBy.h"
#include "framework/actions/Sequence.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/base/Log.h"
#include "framework/scene/Label.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"
#include "shell/GameSound.h"
#include "widgets/BaseSprite.h"
#include "widgets/PopAnimation.h"
#include "widgets/PopupNodes.h"

namespace {

// Runs one level-up celebration from pop-in to payment to close, and chains the next. showOn
// creates the prompt and starts it; after a delay payAward pays the chips and sets awardPaid,
// which lets a touch close the prompt early. Otherwise a timer closes it. finish then removes it
// and calls showOn again on the same parent while User still has level-ups pending.
constexpr float kSunshineY = 534;
constexpr float kBadgeRise = 20;
constexpr float kWaitBeforePayment = 2.0f;
constexpr float kCountDownSeconds = 1.0f;
// Longer than the countdown, so the award text reaches zero before the prompt closes by itself.
constexpr float kWaitBeforeClose = 1.5f;
constexpr float kLevelFontSize = 50;
constexpr float kAwardFontSize = 42;
const fw::Vec2 kOldLevelPlace(296, 318);
const fw::Vec2 kNewLevelPlace(665, 318);
const fw::Vec2 kAwardPlace(504, 90);
const fw::Vec2 kChipsStart(347, 141);
// The chips counter of the scenes' currency bar, where the flying chips land.
const fw::Vec2 kChipsBarPoint(348, 724);
constexpr const char* kChipsFrame = "chips_shadow.png";

struct Sunshine {
    const char* picture;
    float degreesPerSecond;
};
// The opposite signs turn the two pictures against each other, each making a full turn in 360 / 90
// = 4 seconds.
const Sunshine kSunshine[] = {{"level_up_sunshine.png", 90}, {"level_up_sunshine2.png", -90}};

// Looks only at direct children, which is where showOn puts a prompt. One that is shrinking away
// still counts until it has been removed.
bool isShowingOn(fw::Node* parent) {
    for (fw::Node* child : parent->getChildren()) {
        if (dynamic_cast<LevelUpPrompt*>(child) != nullptr) return true;
    }
    return false;
}

}  // namespace

void LevelUpPrompt::showLevelUpAni() {
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    if (User::Instance()->levelUpPending <= 0 || !scene) {
        fw::Log::warning("LevelUpPrompt", "no level-up waiting or no scene to show it on");
        return;
    }
    showOn(scene);
}

// Having nothing to announce is a normal case here, so unlike showLevelUpAni it logs no warning.
void LevelUpPrompt::announcePending(fw::Node* screen) {
    if (User::Instance()->levelUpPending > 0 && screen != nullptr) showOn(screen);
}

// One prompt at a time: the one showing opens the next as it closes.
void LevelUpPrompt::showOn(fw::Node* parent) {
    if (isShowingOn(parent)) return;
    // This only asks which level comes next; nothing is paid until payAward.
    LevelUpPrompt* prompt = create(User::Instance()->nextAnnouncedLevel());
    if (!prompt) return;
    prompt->startCelebration();
    parent->addChild(prompt, kZOrder);
}

LevelUpPrompt* LevelUpPrompt::create(int reachedLevel) {
    return fw::create<LevelUpPrompt>(reachedLevel);
}

bool LevelUpPrompt::init(int reachedLevel) {
    awardPaid = false;
    if (!ModalOverlay::init(true)) return false;
    PopupNodes::loadSheet(kSheet);
    catchTouches();
    // The rays are added before the badge so that they are drawn behind it.
    addSunshine();
    addBadge(reachedLevel);
    return true;
}

// Over the overlay's own swallowing: a window-sized catcher that hears every touch first and
// closes the prompt once its award is paid.
void LevelUpPrompt::catchTouches() {
    fw::Node* catcher = fw::Node::create();
    catcher->setContentSize(fw::Director::getInstance()->getWinSize());
    addChild(catcher);
    auto* listener = fw::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](fw::Touch*, fw::Event*) {
        // A touch before the payment is swallowed without effect, so the player can't tap the
        // prompt away before its chips are paid.
        if (awardPaid) close();
        return true;
    };
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, catcher);
}

void LevelUpPrompt::addSunshine() {
    const float x = fw::Director::getInstance()->getWinSize().width / 2;
    for (const Sunshine& sunshine : kSunshine) {
        fw::Sprite* rays = fw::Sprite::create(sunshine.picture);
        rays->setPosition(x, kSunshineY);
        rays->runAction(
            fw::RepeatForever::create(fw::RotateBy::create(1.0f, sunshine.degreesPerSecond)));
        addChild(rays);
    }
}

void LevelUpPrompt::addBadge(int reached) {
    // Must exist before the texts, which addBadgeText places as its children so that they scale
    // with it.
    badge = BaseSprite::create(kBadgePicture, kBadgePicture, 0);
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    badge->setPosition(window.width / 2, window.height / 2 + kBadgeRise);
    addChild(badge);
    // The old level is taken as one below the reached one: reaching 8 shows LV.7 and LV.8, even
    // when several level-ups are waiting, because each gets its own prompt.
    addBadgeText("LV." + StringKit::itoa_str(reached - 1), kLevelFontSize, kOldLevelPlace);
    addBadgeText("LV." + StringKit::itoa_str(reached), kLevelFontSize, kNewLevelPlace);
    // Tagged so that countAwardDown can find this label again among the badge's texts.
    addBadgeText(StringKit::itoa_str(User::getLevelUpAward(reached)), kAwardFontSize, kAwardPlace,
                 kAwardTag);
}

void LevelUpPrompt::addBadgeText(const std::string& text, float size, fw::Vec2 place, int tag) {
    fw::Label* label = fw::Label::createWithTTF(text, kFont, size);
    label->enableOutline(fw::Color4B(13, 59, 102, 255), 3);
    label->setPosition(place);
    label->setTag(tag);
    badge->addChild(label);
}

void LevelUpPrompt::startCelebration() {
    GameSound::play(kSound);
    PopAnimation::popIn(badge, 0.0f);
    // The wait is counted from the end of the pop-in, so its length is added to the two seconds.
    runAction(
        fw::Sequence::create(fw::DelayTime::create(PopAnimation::kSeconds + kWaitBeforePayment),
                             fw::CallFunc::create([this] { payAward(); })));
}

void LevelUpPrompt::payAward() {
    // Counted off only now, with its chips: a prompt that never got this far is shown again.
    const int award = User::Instance()->payNextLevelUp();
    // From here on a touch may close the prompt; it is set only after the chips have been paid.
    awardPaid = true;
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        tidewick::kEventUpdateUserData);
    countAwardDown();
    // The flight is given in the badge's space, so the point of the currency bar, which lies
    // outside the badge, is converted into it.
    CFunctionalManager::getInstance()->showParticleAni(kCountDownSeconds, badge, kChipsFrame, award,
                                                       kChipsStart,
                                                       badge->convertToNodeSpace(kChipsBarPoint));
    // A touch may have closed the prompt before this fires; close then does nothing the second
    // time.
    runAction(fw::Sequence::create(fw::DelayTime::create(kWaitBeforeClose),
                                   fw::CallFunc::create([this] { close(); })));
}

void LevelUpPrompt::countAwardDown() {
    auto* text = dynamic_cast<fw::Label*>(badge->getChildByTag(kAwardTag));
    if (!text) return;
    // The count starts from the number on the label, so the text runs down from just what the
    // player sees.
    const int shown = StringKit::getIntFromString(text->getString());
    // The action runs on the label it captures, so it can't outlive that label. The cast drops the
    // fraction: 12.9 shows as 12.
    text->runAction(fw::ActionFloat::create(kCountDownSeconds, shown, 0, [text](double value) {
        text->setString(StringKit::getNumString(static_cast<int>(value)));
    }));
}

void LevelUpPrompt::close() {
    // The timer and a touch can both get here; only the first call starts the pop-out, so finish
    // runs once.
    if (!beginClosing()) return;
    PopAnimation::popOut(badge, 0.0f, [this] { finish(); });
}

void LevelUpPrompt::finish() {
    // Removal stops the action that runs this: the prompt stays alive to the end of the call.
    fw::RefPtr<LevelUpPrompt> self(this);
    fw::RefPtr<fw::Node> parent(getParent());
    removeFromParent();
    // Comes after the removal because showOn refuses while a prompt is among the parent's
    // children, and this one would block its own successor. The held reference keeps the parent
    // alive until then.
    if (User::Instance()->levelUpPending > 0 && parent) showOn(parent.get());
}
