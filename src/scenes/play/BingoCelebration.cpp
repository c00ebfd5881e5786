// The bingo celebration: the shade over the claimed card, the banner with its turning light,
// two seconds of pause, then the round goes on (or ends when every card is complete).
#include "scenes/play/BingoCelebration.h"

#include "engine/GameDataManager.h"
#include "framework/actions/CallFunc.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/RotateBy.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/Sprite.h"

namespace {

// The shade's left edge and the banner's centre by where the card is shown.
struct Placement {
    float shadeX;
    float centreX;
};
constexpr Placement kOnlyCard{345, 586};
constexpr Placement kLeftCard{45, 286};
constexpr Placement kRightCard{650, 890};

Placement placementOf(int card) {
    if (GameDataManager::getInstance()->getCardCount() == 1) return kOnlyCard;
    return card % 2 == 0 ? kLeftCard : kRightCard;
}

}  // namespace

bool BingoCelebration::init(int card, int bingos, std::function<void()> finished) {
    const Placement place = placementOf(card);
    if (!TouchCover::init(fw::Rect(place.shadeX, 0, 480, 599))) return false;
    _finished = std::move(finished);
    _light = "bingo_ani_light_" + std::to_string(bingos) + ".png";
    _banner = "bingo_ani_bg_" + std::to_string(bingos) + ".png";
    fw::Node* animation = fw::Node::create();
    animation->setPosition(place.centreX, 398);
    addChild(animation, 100);
    fw::Sprite* light = fw::Sprite::create(_light);
    light->runAction(fw::RepeatForever::create(fw::RotateBy::create(1.0f, 180)));
    animation->addChild(light);
    animation->addChild(fw::Sprite::create(_banner));
    animation->setScale(0);
    _hold = GameDataManager::getInstance()->holdClock(HoldReason::kCelebration);
    animation->runAction(fw::Sequence::create(fw::ScaleTo::create(kGrowSeconds, 1.0f),
                                              fw::DelayTime::create(kHoldSeconds),
                                              fw::CallFunc::create([this] { finish(); })));
    return true;
}

void BingoCelebration::finish() {
    fw::TextureCache::getInstance()->removeTextureForKey(_light);
    fw::TextureCache::getInstance()->removeTextureForKey(_banner);
    _hold.giveBack();
    const std::function<void()> finished = std::move(_finished);
    removeFromParent();
    if (finished) finished();
}
