// Drawing one card: cells, daubs, bonus marks and their effects, each played once by the
// cell's flags.
#include "scenes/play/CheckerDrawer.h"

#include <string>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/actions/CallFunc.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/FadeTo.h"
#include "framework/actions/MoveTo.h"
#include "framework/actions/RemoveSelf.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/actions/Spawn.h"
#include "framework/base/CheckedNumber.h"
#include "framework/scene/Label.h"
#include "framework/scene/Menu.h"
#include "framework/scene/ParticleSystem.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "scenes/play/PlayEffects.h"
#include "scenes/play/PlayGameScene.h"
#include "shell/CFunctionalManager.h"

namespace {

constexpr float kNumberScale = 0.5f;
// Where a placed power-up flies in from: the power-up button.
const fw::Vec2 kPowerUpButton(897, 670);
const fw::Vec2 kPotLabel(161, 617);
constexpr const char* kBingoButtons[] = {"bingo", "bingo2", "bingo3", "blackout"};

enum Kind { kPuzzle = 0, kStar = 1, kXp = 2, kCoins = 3, kChips = 4, kBingoCell = 12 };

void play(const char* sound) {
    CFunctionalManager::getInstance()->playEffectSound(sound);
}

}  // namespace

CheckerDrawer::CheckerDrawer(PlayGameScene& scene, int card) : _scene(scene), _card(card) {}

fw::Vec2 CheckerDrawer::cellPosition(int position) {
    const int row = position / 5;
    const int column = position % 5;
    return fw::Vec2(56 + kCellSize * column, 500 - kCellSize * row);
}

bool CheckerDrawer::draw() {
    fw::Node* place = _scene.cardPlace(_card);
    if (!place) return false;
    prepareLayers(place);
    bindBingoButton(place);
    for (int position = 0; position < GameDataManager::kCellsPerCard; ++position)
        drawCell(position);
    _scene.powerUpMeter()->refresh();
    return _bingoCredited;
}

void CheckerDrawer::prepareLayers(fw::Node* place) {
    place->setVisible(true);
    _scene.detachNumberLabels(_card);
    place->removeChildByTag(PlayGameScene::kCellLayer);
    _cells = fw::Node::create();
    place->addChild(_cells, 0, PlayGameScene::kCellLayer);
    _menu = fw::Menu::create();
    _menu->setPosition(0, 0);
    _cells->addChild(_menu, kLabelZOrder + 1);
    _effects = place->getChildByTag(PlayGameScene::kEffectLayer);
    if (!_effects) {
        _effects = fw::Node::create();
        place->addChild(_effects, 0, PlayGameScene::kEffectLayer);
    }
}

void CheckerDrawer::bindBingoButton(fw::Node* place) {
    auto* button = static_cast<fw::ui::Button*>(place->getChildByTag(PlayGameScene::kBingoButton));
    if (!button) return;
    const int bingos = GameDataManager::getInstance()->checkerBingos[_card];
    const std::string name = kBingoButtons[std::min(std::max(bingos, 0), 3)];
    button->loadTextures(name + ".png", name + "_pressed.png", "", fw::ui::TextureResType::PLIST);
    const int card = _card;
    PlayGameScene* scene = &_scene;
    button->addClickEventListener([scene, card](fw::Ref*) { scene->claimBingo(card); });
}

void CheckerDrawer::drawCell(int position) {
    GameDataManager* engine = GameDataManager::getInstance();
    const int index = _card * GameDataManager::kCellsPerCard + position;
    BingoBall& cell = *engine->checkerBalls[index];
    const fw::Vec2 at = cellPosition(position);
    if (cell.isDaubed && !_scene.marksHidden) {
        drawDaub(cell, at);
        return;
    }
    drawMark(cell, at);
    drawNumber(cell, position, at);
    if (engine->isCardOpen(_card)) addTouchArea(index, at);
}

void CheckerDrawer::drawMark(BingoBall& cell, fw::Vec2 at) {
    if (_scene.marksHidden || cell.kind < 0) return;
    fw::Sprite* mark = PlayEffects::picture(GameDataManager::propShadow[cell.kind]);
    _cells->addChild(mark);
    if (_scene.dealing) {
        mark->setPosition(at + fw::Vec2(0, PlayEffects::kRise));
        mark->runAction(fw::Sequence::create(fw::DelayTime::create(0.3f),
                                             fw::MoveTo::create(1.0f, at),
                                             fw::FadeTo::create(0.5f, PlayEffects::kMarkOpacity)));
    } else if (cell.byProp) {
        play("powerup_use.mp3");
        mark->setPosition(_cells->convertToNodeSpace(kPowerUpButton));
        mark->runAction(fw::Sequence::create(fw::MoveTo::create(1.0f, at),
                                             fw::FadeTo::create(0.5f, PlayEffects::kMarkOpacity)));
        cell.byProp = false;
    } else {
        mark->setPosition(at);
        mark->setOpacity(PlayEffects::kMarkOpacity);
    }
}

void CheckerDrawer::drawNumber(BingoBall& cell, int position, fw::Vec2 at) {
    fw::Label* number = _scene.numberLabel(_card * GameDataManager::kCellsPerCard + position);
    number->setScale(kNumberScale);
    number->setPosition(at);
    _cells->addChild(number);
    if (!cell.isWrong) return;
    play(GameDataManager::getInstance()->hasBallInChecker() ? "bad_daub.mp3" : "daub_wrong.mp3");
    PlayEffects::shake(number);
    cell.isWrong = false;
}

void CheckerDrawer::addTouchArea(int index, fw::Vec2 at) {
    PlayGameScene* scene = &_scene;
    fw::MenuItem* item =
        fw::MenuItem::create([scene](fw::Ref* sender) { scene->clickBall(sender); });
    item->setContentSize(fw::Size(kCellSize, kCellSize));
    item->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    item->setPosition(at);
    item->setTag(index);
    _menu->addChild(item);
}

void CheckerDrawer::drawDaub(BingoBall& cell, fw::Vec2 at) {
    fw::Sprite* daub = cell.inBingo ? PlayEffects::picture("bingo_ball.png")
                                    : fw::Sprite::create(_scene.themePicture);
    daub->setPosition(at);
    _cells->addChild(daub);
    if (cell.inBingo) return;
    if (!cell.isShown) showFirstDaub(cell, at);
    showBonus(cell, at);
}

// The first showing of a daub: its experience and pot labels (the free centre pays here).
void CheckerDrawer::showFirstDaub(BingoBall& cell, fw::Vec2 at) {
    GameDataManager* engine = GameDataManager::getInstance();
    if (!cell.isRewarded) {
        if (ChapterData* chapter = _scene.chapterData)
            chapter->bonusPot = fw::saturatingAdd(chapter->bonusPot, 50);
        engine->winXp += 1;
        cell.isRewarded = true;
    }
    play(cell.kind == kXp ? "daub_xp.mp3" : "daub.mp3");
    PlayEffects::floatLabel(_cells, cell.kind == kXp ? "+20XP" : "+1XP", at, kLabelZOrder);
    PlayEffects::floatLabel(_scene.rootNode, "+50", kPotLabel, kLabelZOrder);
    cell.isShown = true;
}

void CheckerDrawer::showBonus(BingoBall& cell, fw::Vec2 at) {
    const int kind = cell.kind;
    if (kind == kBingoCell) {
        creditBingoCell(cell);
        return;
    }
    if (kind == kCoins)
        showCoins(at);
    else if (kind == kStar)
        flyStar(at);
    else if (kind == kPuzzle || (kind >= kChips && kind <= 7))
        showRisingBonus(kind, at);
    cell.kind = -1;
}

void CheckerDrawer::showCoins(fw::Vec2 at) {
    play("daub_coin.mp3");
    fw::ParticleSystem* burst = fw::ParticleSystem::create("coins_particle.plist");
    burst->setPosition(at);
    _cells->addChild(burst, kLabelZOrder);
    burst->runAction(fw::Sequence::create(fw::DelayTime::create(1.0f), fw::RemoveSelf::create()));
    showRisingBonus(kCoins, at);
}

void CheckerDrawer::showRisingBonus(int kind, fw::Vec2 at) {
    if (kind != kCoins) play("daub_events.mp3");
    fw::Sprite* picture = PlayEffects::picture(GameDataManager::propShadow[kind]);
    picture->setPosition(at);
    const char* amount = kind == kCoins ? "+300" : kind == kChips ? "+10" : "+1";
    fw::Label* label = fw::Label::createWithBMFont(PlayEffects::kLabelFont, amount);
    label->setAnchorPoint(fw::Vec2(0, 0.5f));
    label->setPosition(picture->getContentSize().width, picture->getContentSize().height / 2);
    picture->addChild(label);
    _cells->addChild(picture, kLabelZOrder);
    PlayEffects::riseAndVanish(picture);
}

void CheckerDrawer::flyStar(fw::Vec2 at) {
    play("gem_move.mp3");
    const int stars = _scene.chapterData ? _scene.chapterData->bonusStars : 0;
    fw::Node* slot = _scene.child(PlayGameScene::kStarBar)->getChildByTag(stars);
    if (!slot) return;
    fw::Sprite* star = PlayEffects::picture("gem_shadow.png");
    star->setPosition(at);
    star->setOpacity(PlayEffects::kMarkOpacity);
    _effects->addChild(star, kLabelZOrder);
    const fw::Vec2 target = _effects->convertToNodeSpace(slot->convertToWorldSpaceAR(fw::Vec2()));
    const float scale = slot->getContentSize().width / std::max(1.0f, star->getContentSize().width);
    PlayGameScene* scene = &_scene;
    star->runAction(
        fw::Spawn::create(fw::ScaleTo::create(1.6f, scale), fw::FadeTo::create(0.5f, 255)));
    star->runAction(fw::Sequence::create(fw::MoveTo::create(2.0f, target),
                                         fw::CallFunc::create([scene] { scene->flushBonusStar(); }),
                                         fw::RemoveSelf::create()));
}

// A bingo cell placed by a power-up counts as one bingo of its card as soon as it is daubed.
void CheckerDrawer::creditBingoCell(BingoBall& cell) {
    GameDataManager* engine = GameDataManager::getInstance();
    cell.inBingo = true;
    engine->checkerBingos[_card] += 1;
    bool allDone = true;
    for (int card = 0; card < engine->getCardCount(); ++card)
        allDone = allDone && engine->checkerBingos[card] > 3;
    engine->allCheckersDone = allDone;
    _bingoCredited = true;
}
