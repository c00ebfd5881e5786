// Drawing one card: cells, daubs, bonus marks and the one-time effects the engine reported.
#include "scenes/play/CheckerDrawer.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/BingoBall.h"
#include "engine/GameDataManager.h"
#include "framework/actions/CallFunc.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/FadeTo.h"
#include "framework/actions/MoveTo.h"
#include "framework/actions/RemoveSelf.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/actions/Spawn.h"
#include "framework/scene/Label.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Menu.h"
#include "framework/scene/ParticleSystem.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "scenes/play/CellNumberLabels.h"
#include "scenes/play/PlayEffects.h"
#include "shell/GameSound.h"

namespace {

constexpr float kNumberScale = 0.5f;
// Bold marks: a badge at the cell's upper left corner, each mark with a silhouette and a letter
// of its own, in the order of the engine's mark pictures.
const fw::Vec2 kBoldMarkCorner(-27, 27);
constexpr float kBoldMarkScale = 0.37f;
constexpr const char* kBoldMarks[] = {
    "puzzle_bold.png",   "gem_bold.png",   "xp_bold.png",   "coins_bold.png", "chips_bold.png",
    "2xPayout_bold.png", "box_bold.png",   "time_bold.png", "ball1_bold.png", "ball2_bold.png",
    "ball3_bold.png",    "ball4_bold.png", "bingo_bold.png"};
static_assert(std::size(kBoldMarks) == std::size(GameDataManager::propShadow));
// When numbers stay on daubs: the plate under a daubed cell's number. With either option the
// daub is drawn darker, so that a daubed cell stands apart from an undaubed one at a glance.
constexpr fw::Color3B kDaubShade{150, 150, 150};
constexpr fw::Size kDaubPlate(50, 32);
constexpr fw::Color4B kDaubPlateColour{253, 252, 220, 235};
// Where a placed power-up flies in from: the power-up button.
const fw::Vec2 kPowerUpButton(897, 670);
// The pot's award rises beside the pot's frame, clear of its digits.
const fw::Vec2 kPotLabel(375, 615);
constexpr const char* kBingoButtons[] = {"bingo", "bingo2", "bingo3", "blackout"};

const char* shadowOf(CellKind kind) {
    return GameDataManager::propShadow[idOf(kind)];
}

}  // namespace

CheckerDrawer::CheckerDrawer(const CardStage& stage, const CardView& card, const CardNews& news)
    : _stage(stage), _card(card), _news(news) {}

fw::Vec2 CheckerDrawer::cellPosition(int position) {
    const int row = position / 5;
    const int column = position % 5;
    return fw::Vec2(56 + kCellSize * column, 500 - kCellSize * row);
}

void CheckerDrawer::draw() {
    prepareLayers();
    bindBingoButton();
    for (int position = 0; position < GameDataManager::kCellsPerCard; ++position)
        drawCell(position);
}

void CheckerDrawer::prepareLayers() {
    fw::Node* place = _stage.place;
    place->setVisible(true);
    _stage.numbers->detach(_card.card());
    place->removeChildByTag(kCellLayer);
    _cells = fw::Node::create();
    place->addChild(_cells, 0, kCellLayer);
    _menu = fw::Menu::create();
    _menu->setPosition(0, 0);
    _cells->addChild(_menu, kLabelZOrder + 1);
    _effects = place->getChildByTag(kEffectLayer);
    if (!_effects) {
        _effects = fw::Node::create();
        place->addChild(_effects, 0, kEffectLayer);
    }
}

void CheckerDrawer::bindBingoButton() {
    auto* button = static_cast<fw::ui::Button*>(_stage.place->getChildByTag(kBingoButton));
    if (!button) return;
    const std::string name = kBingoButtons[std::clamp(_card.bingos(), 0, 3)];
    button->loadTextures(name + ".png", name + "_pressed.png", "", fw::ui::TextureResType::PLIST);
    button->addClickEventListener(_stage.onClaim);
}

void CheckerDrawer::drawCell(int position) {
    const BingoBall& cell = _card.cell(position);
    const CellNews& news = _news.cells[position];
    const fw::Vec2 at = cellPosition(position);
    if (cell.isDaubed) {
        // While the marks are hidden only the free centre is daubed, and its cell picture
        // already says "FREE": its dealt number would print over that word.
        if (_stage.marks != MarkShowing::kHidden) drawDaub(position, news, at);
        return;
    }
    drawMark(cell, news, at);
    drawNumber(position, news, at);
    if (_card.isOpen()) addTouchArea(_card.cellIndex(position), at);
}

void CheckerDrawer::drawMark(const BingoBall& cell, const CellNews& news, fw::Vec2 at) {
    if (_stage.marks == MarkShowing::kHidden || cell.kind == CellKind::kNone) return;
    fw::Sprite* mark = PlayEffects::picture(markPicture(cell.kind));
    _cells->addChild(mark);
    const fw::Vec2 home = _stage.boldMarks ? at + kBoldMarkCorner : at;
    const uint8_t opacity = _stage.boldMarks ? 255 : PlayEffects::kMarkOpacity;
    if (_stage.boldMarks) mark->setScale(kBoldMarkScale);
    if (_stage.marks == MarkShowing::kDealingIn) {
        mark->setPosition(home + fw::Vec2(0, PlayEffects::kRise));
        mark->runAction(fw::Sequence::create(fw::DelayTime::create(0.3f),
                                             fw::MoveTo::create(1.0f, home),
                                             fw::FadeTo::create(0.5f, opacity)));
    } else if (news.markPlaced) {
        GameSound::play("powerup_use.mp3");
        mark->setPosition(_cells->convertToNodeSpace(kPowerUpButton));
        mark->runAction(fw::Sequence::create(fw::MoveTo::create(1.0f, home),
                                             fw::FadeTo::create(0.5f, opacity)));
    } else {
        mark->setPosition(home);
        mark->setOpacity(opacity);
    }
}

// A bold mark is a small badge in the cell's upper left corner, where it never covers the
// number; otherwise the mark's faint picture lies behind the number.
const char* CheckerDrawer::markPicture(CellKind kind) const {
    return _stage.boldMarks ? kBoldMarks[idOf(kind)] : shadowOf(kind);
}

void CheckerDrawer::drawNumber(int position, const CellNews& news, fw::Vec2 at) {
    fw::Label* number =
        _stage.numbers->label(_card.cellIndex(position), _card.cell(position).number);
    number->setScale(kNumberScale);
    number->setPosition(at);
    _cells->addChild(number);
    if (!news.wrongTap) return;
    GameSound::play(_card.isBallOpen() ? "bad_daub.mp3" : "daub_wrong.mp3");
    PlayEffects::shake(number);
}

void CheckerDrawer::addTouchArea(int index, fw::Vec2 at) {
    fw::MenuItem* item = fw::MenuItem::create(_stage.onCellTap);
    item->setContentSize(fw::Size(kCellSize, kCellSize));
    item->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    item->setPosition(at);
    item->setTag(index);
    _menu->addChild(item);
}

// A cell in a claimed pattern shows the bingo ball, unless it shows its own news first (a bingo
// cell just counted: the celebration's redraw shows its ball).
void CheckerDrawer::drawDaub(int position, const CellNews& news, fw::Vec2 at) {
    const BingoBall& cell = _card.cell(position);
    const bool bingoBall = cell.inBingo && !news.firstDaub && !news.bonusShown;
    fw::Sprite* daub = bingoBall ? PlayEffects::picture("bingo_ball.png")
                                 : fw::Sprite::create(*_stage.daubPicture);
    daub->setPosition(at);
    _cells->addChild(daub);
    if (_stage.numbersOnDaubs || _stage.boldMarks) daub->setColor(kDaubShade);
    // The free centre was never called: it has no number to keep.
    if (_stage.numbersOnDaubs && position != GameDataManager::kFreeCell)
        drawNumberOnDaub(position, at);
    if (news.firstDaub) showFirstDaub(news.credit, at);
    if (news.bonusShown) showBonus(news.credit, at);
}

// The number of a daubed cell, dark on a light plate so that it reads on every skin's daub.
void CheckerDrawer::drawNumberOnDaub(int position, fw::Vec2 at) {
    fw::LayerColor* plate =
        fw::LayerColor::create(kDaubPlateColour, kDaubPlate.width, kDaubPlate.height);
    plate->setPosition(at - fw::Vec2(kDaubPlate.width / 2, kDaubPlate.height / 2));
    _cells->addChild(plate);
    fw::Label* number =
        _stage.numbers->label(_card.cellIndex(position), _card.cell(position).number);
    number->setScale(kNumberScale);
    number->setPosition(at);
    _cells->addChild(number);
}

// The first showing of a daub: its experience and pot labels.
void CheckerDrawer::showFirstDaub(const CellCredit& credit, fw::Vec2 at) {
    const bool experienceCell = credit.kind == CellKind::kExperience;
    GameSound::play(experienceCell ? "daub_xp.mp3" : "daub.mp3");
    PlayEffects::floatLabel(_cells, "+" + std::to_string(credit.experience) + "XP", at,
                            kLabelZOrder);
    PlayEffects::floatLabel(_stage.potLabelParent, "+" + std::to_string(credit.pot), kPotLabel,
                            kLabelZOrder);
}

void CheckerDrawer::showBonus(const CellCredit& credit, fw::Vec2 at) {
    switch (credit.kind) {
        case CellKind::kCoins:
            showCoins(credit, at);
            break;
        case CellKind::kStar:
            flyStar(at);
            break;
        case CellKind::kPuzzle:
        case CellKind::kChips:
        case CellKind::kDoublePayout:
        case CellKind::kBox:
        case CellKind::kTime:
            showRisingBonus(credit, at);
            break;
        default:
            break;
    }
}

void CheckerDrawer::showCoins(const CellCredit& credit, fw::Vec2 at) {
    GameSound::play("daub_coin.mp3");
    fw::ParticleSystem* burst = fw::ParticleSystem::create("coins_particle.plist");
    burst->setPosition(at);
    _cells->addChild(burst, kLabelZOrder);
    burst->runAction(fw::Sequence::create(fw::DelayTime::create(1.0f), fw::RemoveSelf::create()));
    showRisingBonus(credit, at);
}

void CheckerDrawer::showRisingBonus(const CellCredit& credit, fw::Vec2 at) {
    if (credit.kind != CellKind::kCoins) GameSound::play("daub_events.mp3");
    fw::Sprite* picture = PlayEffects::picture(shadowOf(credit.kind));
    picture->setPosition(at);
    const std::string amount = "+" + std::to_string(credit.bonusAmount);
    fw::Label* label = fw::Label::createWithBMFont(PlayEffects::kLabelFont, amount);
    label->setAnchorPoint(fw::Vec2(0, 0.5f));
    label->setPosition(picture->getContentSize().width, picture->getContentSize().height / 2);
    picture->addChild(label);
    _cells->addChild(picture, kLabelZOrder);
    PlayEffects::riseAndVanish(picture);
}

void CheckerDrawer::flyStar(fw::Vec2 at) {
    GameSound::play("gem_move.mp3");
    fw::Node* slot = _stage.starSlot;
    if (!slot) return;
    fw::Sprite* star = PlayEffects::picture("gem_shadow.png");
    star->setPosition(at);
    star->setOpacity(PlayEffects::kMarkOpacity);
    _effects->addChild(star, kLabelZOrder);
    const fw::Vec2 target = _effects->convertToNodeSpace(slot->convertToWorldSpaceAR(fw::Vec2()));
    const float scale = slot->getContentSize().width / std::max(1.0f, star->getContentSize().width);
    star->runAction(
        fw::Spawn::create(fw::ScaleTo::create(1.6f, scale), fw::FadeTo::create(0.5f, 255)));
    star->runAction(fw::Sequence::create(fw::MoveTo::create(2.0f, target),
                                         fw::CallFunc::create(_stage.onStarLanded),
                                         fw::RemoveSelf::create()));
}
