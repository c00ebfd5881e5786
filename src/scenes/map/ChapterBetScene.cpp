// The chapter bet scene: panels, steppers, paying for a round, and the ways out.
#include "scenes/map/ChapterBetScene.h"

#include <algorithm>
#include <cstdio>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/GridNode.h"
#include "framework/scene/Label.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/scene/TransitionFadeTR.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/Text.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/map/OddsPopup.h"
#include "shell/GameSound.h"
#include "shell/Navigator.h"
#include "widgets/TopBar.h"

namespace {

// Turns the chosen bet and card count into what the player sees and pays before a round.
// createScene builds the layer and then binds a chapter record; from then on a timer and the four
// stepper buttons all end in updateContentNode, which rewrites the panel from the record, betIndex
// and cardCount. The steppers also raise a flag that this redraw consumes to pulse the changed
// numbers. Play checks the player's chips, charges them, prepares the round and changes scene. The
// chapter must be bound after init, because binding writes to the top bar and panel that init
// creates.
constexpr const char* kSheet = "betScene.plist";
constexpr const char* kSheetTexture = "betScene.png";
constexpr const char* kPanelLayout = "betNode.csb";
const fw::Vec2 kPanelPosition(667, 328);

// betNode.csb
constexpr int kJackpotLayout = 43;
// Child nodes are found by these numbers, so they must match the tags in the layout. The same
// number can occur twice, as 64 does here, because one is looked up inside the plain layout and
// the other directly in the panel.
constexpr int kBelowJackpotBet = 107;
constexpr int kBelowBlackoutBet = 108;
constexpr int kJackpotValue = 54;
constexpr int kJackpotCells = 53;
constexpr int kPlainLayout = 55;
constexpr int kBelowFourthBet = 106;
constexpr int kPlainCells = 64;
constexpr int kPanelBackground = 64;
constexpr int kPuzzleAward = 66;
constexpr int kPiecesFound = 67;
constexpr int kBetUp = 68;
constexpr int kCardsUp = 69;
constexpr int kBetDown = 70;
constexpr int kCardsDown = 71;
constexpr int kPieceTotal = 78;
constexpr int kCardGroup = 84;
constexpr int kPlay = 85;
constexpr int kChipsPerCard = 86;
constexpr int kCards = 87;
constexpr int kRoundCost = 90;
constexpr int kPuzzlePicture = 110;
constexpr int kOdds = 112;
// Coins then chips of award tiers 1 to 4, in each layout.
constexpr int kJackpotAwardTags[8] = {51, 52, 44, 46, 47, 48, 49, 50};
constexpr int kPlainAwardTags[8] = {62, 63, 56, 57, 58, 59, 60, 61};
constexpr int kAwardTiers = 4;
// The plain layout marks the bets below this one.
constexpr int kFourthBet = 4;

// Puzzle-piece cells per card at a bet, as the deal hands them out: 0, 1, 2, 2, ...
int puzzleCellsPerCard(int betIndex) {
    // Bets count from 1: bet 1 gives 0 cells, bet 2 gives 1, bet 3 gives 2, and bet 4 or higher
    // stays at 2.
    return betIndex > 3 ? 2 : betIndex - 1;
}

// The picture `file` into `sprite`; a picture that cannot be loaded leaves the previous one.
void loadPicture(fw::Node* node, const std::string& file) {
    auto* sprite = dynamic_cast<fw::Sprite*>(node);
    if (sprite == nullptr) return;
    if (fw::Texture2D* texture = fw::TextureCache::getInstance()->addImage(file))
        sprite->setTexture(texture);
}

// Does nothing when the node is missing or is not a sprite, so callers can pass the result of a
// tag lookup unchecked.
void showFrame(fw::Node* node, const std::string& frameName) {
    auto* sprite = dynamic_cast<fw::Sprite*>(node);
    if (sprite) sprite->setSpriteFrame(frameName);
}

void showNode(fw::Node* parent, int tag, bool visible) {
    if (fw::Node* node = parent ? parent->getChildByTag(tag) : nullptr) node->setVisible(visible);
}

// Unlike showNode, this needs a non-null parent; a missing button is skipped.
void setEnabled(fw::Node* parent, int tag, bool enabled) {
    if (auto* button = dynamic_cast<fw::ui::Button*>(parent->getChildByTag(tag)))
        button->setEnabled(enabled);
}

}  // namespace

// The layer is complete before setChapter runs, since that call needs the top bar. It sits in a
// grid node inside the new scene, and the returned object is the transition that leads to that
// scene. A failed init gives null, so the caller has to check.
fw::Scene* ChapterBetScene::createScene(ChapterData* chapter) {
    ChapterBetScene* layer = create();
    if (layer == nullptr) return nullptr;
    layer->setChapter(chapter);
    fw::GridNode* grid =
        fw::GridNode::create(fw::TransitionFadeTR::kColumns, fw::TransitionFadeTR::kRows);
    grid->addChild(layer);
    fw::Scene* scene = fw::Scene::create();
    scene->addChild(grid);
    return fw::TransitionFadeTR::create(kTransitionSeconds, scene);
}

// The sheet is loaded before init runs, and the destructor gives it back, frames first and then
// the texture behind them.
ChapterBetScene::ChapterBetScene() {
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
}

ChapterBetScene::~ChapterBetScene() {
    auto* textures = fw::TextureCache::getInstance();
    // The name stays empty if no chapter was bound, and then there is no picture to drop.
    // Otherwise it is the same key that loadPicture used to fill the cache.
    if (!puzzlePicture.empty()) textures->removeTextureForKey(puzzlePicture);
    fw::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    textures->removeTextureForKey(kSheetTexture);
}

bool ChapterBetScene::init() {
    if (!fw::Layer::init()) return false;
    // Without a usable top bar the scene is not created at all, whereas a missing bet panel is
    // tolerated: updateContentNode returns early when betPanel is null.
    if (!setUpTopBar()) return false;
    setUpBetPanel();
    // While the guide is at this step the scene starts at one card instead of two. setChapter runs
    // later, and a non-zero remembered card count replaces this value.
    if (Navigator::checkGuide(kGuideStep, this)) cardCount = 1;
    return true;
}

bool ChapterBetScene::setUpTopBar() {
    topBar = TopBar::create(TopBar::Place::Away);
    if (!topBar->holdsRequiredParts()) return false;
    addChild(topBar);
    topBar->setHomeAction([this] { backChooseMission(nullptr); });
    return true;
}

void ChapterBetScene::setUpBetPanel() {
    betPanel = fw::ui::LayoutLoader::createNode(kPanelLayout);
    if (betPanel == nullptr) return;
    betPanel->setPosition(kPanelPosition);
    // The panel hangs in the bar's own layout when there is one, and directly on the scene
    // otherwise. Either way betPanel remains the handle for later lookups.
    if (fw::Node* layout = topBar->layout()) {
        layout->addChild(betPanel);
    } else {
        addChild(betPanel);
    }
    const struct {
        int tag;
        void (ChapterBetScene::*handler)(fw::Ref*);
    } buttons[] = {
        {kBetUp, &ChapterBetScene::addBets},    {kBetDown, &ChapterBetScene::cutBets},
        {kCardsUp, &ChapterBetScene::addCards}, {kCardsDown, &ChapterBetScene::cutCards},
        {kPlay, &ChapterBetScene::beginGame},   {kOdds, &ChapterBetScene::showOdds},
    };
    // One loop connects each tag to its member function. A button the layout lacks is skipped, so
    // it costs that one control and not the scene.
    for (const auto& [tag, handler] : buttons) {
        if (auto* button = dynamic_cast<fw::ui::Button*>(betPanel->getChildByTag(tag)))
            button->addClickEventListener(
                [this, handler = handler](fw::Ref* s) { (this->*handler)(s); });
    }
}

void ChapterBetScene::onEnterTransitionDidFinish() {
    fw::Layer::onEnterTransitionDidFinish();
    // The ad and the level-up notice wait for this call so that they do not appear over the
    // running fade.
    User::Instance()->TryShowAd(0);
    Navigator::announceLevelUps(this);
}

// The remembered bet of the last round wins over the chapter's default; either is brought into
// the chapter's bet list, which may be shorter than the bet another chapter was played at.
void ChapterBetScene::setChapter(ChapterData* record) {
    chapter = record;
    if (chapter == nullptr) return;
    // Copied rather than referenced, so the name outlives any change to the record.
    puzzlePicture = chapter->puzzleName;
    betIndex = chapter->defaultbet;
    topBar->showBackground(chapter->bgName);
    GameDataManager* round = GameDataManager::getInstance();
    // Zero means that no bet is remembered. The same holds for the card count below, which is also
    // limited to 1 through kMaxCards.
    if (round->bet != 0) betIndex = round->bet;
    if (round->getCardCount() != 0) cardCount = std::clamp(round->getCardCount(), 1, kMaxCards);
    // With four bets a remembered 6 becomes 4. The inner max keeps the upper bound at 1 for an
    // empty list, because clamp is undefined when its upper bound is below its lower one;
    // chipsPerCard then returns 0.
    betIndex = std::clamp(betIndex, 1, std::max(1, static_cast<int>(chapter->bets.size())));
    updateContentNode();
    // The content is drawn once right away, then again after half a second and every tenth of a
    // second from there on.
    schedule([this](float dt) { updateChapterData(dt); }, kRefreshSeconds,
             fw::Scheduler::kRepeatForever, kFirstRefreshSeconds, "updateChapterData");
}

int ChapterBetScene::chipsPerCard() const {
    // betIndex counts from 1 and the list from 0, so bet 3 reads element 2. An index outside the
    // list yields 0 instead of reading past the end.
    if (chapter == nullptr || betIndex < 1 || betIndex > static_cast<int>(chapter->bets.size()))
        return 0;
    return chapter->bets[static_cast<size_t>(betIndex - 1)];
}

void ChapterBetScene::updateChapterData(float) {
    // The flush comes before the redraw so that the panel shows the record as the engine leaves it
    // on this tick.
    GameDataManager::getInstance()->flushChaptersData(0);
    updateContentNode();
}

void ChapterBetScene::updateContentNode() {
    if (chapter == nullptr || betPanel == nullptr) return;
    // Built on the first draw and then kept as a template: a growth to 1.2 in 0.1 seconds and a
    // return to 1.0 in 0.5.
    if (!pulseAction) {
        pulseAction =
            fw::Sequence::create(fw::ScaleTo::create(0.1f, 1.2f), fw::ScaleTo::create(0.5f, 1.0f));
    }
    const bool jackpot = chapter->jackpot > 0;
    showJackpotLayout(jackpot);
    fw::Node* layout = betPanel->getChildByTag(jackpot ? kJackpotLayout : kPlainLayout);
    // Both arrays pair coins and chips in the same order, so the code below works for either
    // layout without knowing which one is shown.
    const int(&awardTags)[8] = jackpot ? kJackpotAwardTags : kPlainAwardTags;
    const int cellsTag = jackpot ? kJackpotCells : kPlainCells;
    writeAwards(layout, awardTags);
    if (jackpot) setText(layout, kJackpotValue, StringKit::getNumString(chapter->currentJackpot));
    writePuzzleCells(layout, cellsTag);
    refreshSteppers();
    refreshPuzzle();
    // Comes last because it clears the change flags, and by then the labels already hold their new
    // text.
    pulseChanged(layout, awardTags, cellsTag);
}

void ChapterBetScene::showJackpotLayout(bool jackpot) {
    showNode(betPanel, kJackpotLayout, jackpot);
    showNode(betPanel, kPlainLayout, !jackpot);
    if (jackpot) {
        fw::Node* layout = betPanel->getChildByTag(kJackpotLayout);
        // The marker shows while the bet is too low: with a jackpotbet of 4 it is visible at bet 3
        // and gone at bet 4.
        showNode(layout, kBelowJackpotBet, betIndex < chapter->jackpotbet);
        showNode(layout, kBelowBlackoutBet, betIndex < chapter->blackoutbet);
    } else {
        showNode(betPanel->getChildByTag(kPlainLayout), kBelowFourthBet, betIndex < kFourthBet);
    }
    showFrame(betPanel->getChildByTag(kPanelBackground),
              jackpot ? "bet_jackpot.png" : "bet_bg.png");
}

// Tier i pays the bet's chips per card times the i-th coin and chip awards.
void ChapterBetScene::writeAwards(fw::Node* layout, const int (&tags)[8]) {
    const int bet = chipsPerCard();
    // An award list with fewer than four entries counts as 0 for the missing tiers, so their
    // labels read zero instead of keeping old text.
    auto award = [](const std::vector<int>& list, int tier) {
        return tier < static_cast<int>(list.size()) ? list[static_cast<size_t>(tier)] : 0;
    };
    for (int tier = 0; tier < kAwardTiers; ++tier) {
        // Tier 0 uses entries 0 and 1 of the tags, tier 1 entries 2 and 3. At 50 chips per card, a
        // coin award of 3 is written as 150.
        setText(layout, tags[tier * 2],
                StringKit::getNumString(bet * award(chapter->coinAward, tier)));
        setText(layout, tags[tier * 2 + 1],
                StringKit::getNumString(bet * award(chapter->gemAward, tier)));
    }
}

void ChapterBetScene::writePuzzleCells(fw::Node* layout, int tag) {
    // A finished puzzle has no pieces left to win, so the cell count reads 0 whatever the bet is.
    const bool complete = chapter->puzzleCount >= chapter->puzzlepieces;
    setText(layout, tag, StringKit::itoa(complete ? 0 : puzzleCellsPerCard(betIndex)));
}

void ChapterBetScene::refreshSteppers() {
    // The steppers are disabled at the ends of their ranges. The handlers check the same limits
    // again before they change a value.
    setEnabled(betPanel, kBetUp, betIndex < static_cast<int>(chapter->bets.size()));
    setEnabled(betPanel, kBetDown, betIndex > 1);
    setEnabled(betPanel, kCardsUp, cardCount < kMaxCards);
    setEnabled(betPanel, kCardsDown, cardCount > 1);
    setText(betPanel, kChipsPerCard, StringKit::getNumString(chipsPerCard()));
    setText(betPanel, kCards, StringKit::getNumString(cardCount));
    setText(betPanel, kRoundCost, StringKit::getNumString(roundCost()));
    char frame[32];
    // The picture is chosen by number: three cards give group_3.png. cardCount stays between 1 and
    // kMaxCards.
    std::snprintf(frame, sizeof frame, "group_%d.png", cardCount);
    showFrame(betPanel->getChildByTag(kCardGroup), frame);
}

// The puzzle picture with a fresh overlay whose covers of the found pieces are hidden.
void ChapterBetScene::refreshPuzzle() {
    fw::Node* picture = betPanel->getChildByTag(kPuzzlePicture);
    loadPicture(picture, chapter->puzzleName);
    // This runs on every redraw, so the old overlay must go first or overlays would pile up in the
    // panel.
    if (puzzleOverlay) puzzleOverlay->removeFromParent();
    char layoutName[32];
    // The overlay depends on the piece total: a puzzle of 9 pieces loads puzzle-9.csb. If nothing
    // loads, the member becomes null and the next redraw tries again.
    std::snprintf(layoutName, sizeof layoutName, "puzzle-%d.csb", chapter->puzzlepieces);
    puzzleOverlay = fw::ui::LayoutLoader::createNode(layoutName);
    if (puzzleOverlay) {
        if (picture) puzzleOverlay->setPosition(picture->getPosition());
        betPanel->addChild(puzzleOverlay);
        // Pieces count from 0 and cover tags from 1, so finding piece 0 hides the cover tagged 1.
        for (int piece : chapter->foundPieces)
            showNode(puzzleOverlay, piece + 1, false);
    }
    // The count shown is capped at the total, so 11 found of 9 reads as 9.
    setText(betPanel, kPiecesFound,
            StringKit::itoa(std::min(chapter->puzzleCount, chapter->puzzlepieces)));
    setText(betPanel, kPieceTotal, StringKit::itoa(chapter->puzzlepieces));
    setText(betPanel, kPuzzleAward, StringKit::getNumString(chapter->puzzleAward));
}

void ChapterBetScene::pulseChanged(fw::Node* layout, const int (&awardTags)[8], int cellsTag) {
    if (betChanged && layout) {
        pulse(betPanel->getChildByTag(kChipsPerCard));
        pulse(betPanel->getChildByTag(kRoundCost));
        for (int tag : awardTags)
            pulse(layout->getChildByTag(tag));
        if (chapter->jackpot > 0) pulse(layout->getChildByTag(kJackpotValue));
        pulse(layout->getChildByTag(cellsTag));
    }
    if (cardsChanged) pulse(betPanel->getChildByTag(kCards));
    // Cleared even when nothing could be pulsed. Otherwise the timer's next redraw, a tenth of a
    // second later, would start the pulse again.
    betChanged = false;
    cardsChanged = false;
}

void ChapterBetScene::pulse(fw::Node* label) {
    // Each label runs its own copy, since one action object cannot drive several nodes at once.
    if (label) label->runAction(pulseAction->clone());
}

void ChapterBetScene::setText(fw::Node* parent, int tag, const std::string& text) {
    fw::Node* node = parent ? parent->getChildByTag(tag) : nullptr;
    // A tagged node may be a layout text widget or a plain label, and both are handled. Any other
    // node, or none, is left alone.
    if (auto* widget = dynamic_cast<fw::ui::Text*>(node)) {
        widget->setString(text);
    } else if (auto* label = dynamic_cast<fw::Label*>(node)) {
        label->setString(text);
    }
}

void ChapterBetScene::updateUserData() {
    topBar->refresh();
}

void ChapterBetScene::addBets(fw::Ref*) {
    GameSound::click();
    if (chapter && betIndex < static_cast<int>(chapter->bets.size())) ++betIndex;
    // The flag has to be set before the redraw, which consumes it.
    betChanged = true;
    updateContentNode();
}

void ChapterBetScene::cutBets(fw::Ref*) {
    GameSound::click();
    if (betIndex > 1) --betIndex;
    betChanged = true;
    updateContentNode();
}

void ChapterBetScene::addCards(fw::Ref*) {
    GameSound::click();
    if (cardCount < kMaxCards) ++cardCount;
    cardsChanged = true;
    updateContentNode();
}

void ChapterBetScene::cutCards(fw::Ref*) {
    GameSound::click();
    if (cardCount > 1) --cardCount;
    cardsChanged = true;
    updateContentNode();
}

void ChapterBetScene::beginGame(fw::Ref*) {
    GameSound::click();
    if (chapter == nullptr) return;
    const int cost = roundCost();
    User* user = User::Instance();
    // Having exactly the cost is enough. At 50 chips per card and three cards the cost is 150, so
    // 150 chips start the round and 149 open the shop with nothing charged.
    if (user->chips < cost) {
        Navigator::openShop(this, Navigator::ShopTab::Chips);
        return;
    }
    // The chips are taken before the round is prepared, and the same bet and card count that set
    // the price are handed to the engine.
    user->addChips(-cost, "bet");
    GameDataManager::getInstance()->prepareRound(chapter, betIndex, cardCount);
    Navigator::showPlay(chapter);
}

void ChapterBetScene::showOdds(fw::Ref*) {
    GameSound::click();
    if (chapter != nullptr) OddsPopup::open(*chapter, betIndex, cardCount);
}

void ChapterBetScene::backChooseMission(fw::Ref*) {
    GameSound::play(GameSound::kClose);
    // Passes the chapter's id so that the map can open for it. Without a chapter the button only
    // makes its sound.
    if (chapter != nullptr) Navigator::showMap(chapter->getSid());
}
