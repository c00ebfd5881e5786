// The play screen: set-up, deal-in, count-down, the round clock, balls, daubs, pages, claims,
// bonus stars and pot, round over with its time offer, and the hand-over to the results.
#include "scenes/play/PlayGameScene.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "config/ChapterData.h"
#include "config/GameTheme.h"
#include "config/ThemeFactory.h"
#include "engine/GameDataManager.h"
#include "framework/actions/CallFunc.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/EaseBackOut.h"
#include "framework/actions/FadeOut.h"
#include "framework/actions/FadeTo.h"
#include "framework/actions/MoveBy.h"
#include "framework/actions/MoveTo.h"
#include "framework/actions/RemoveSelf.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/RotateBy.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/actions/Spawn.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/resources/BitmapFontCache.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/GridNode.h"
#include "framework/scene/Label.h"
#include "framework/scene/Scene.h"
#include "framework/scene/SceneInPieces.h"
#include "framework/scene/TransitionFadeTR.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/play/BingoCelebration.h"
#include "scenes/play/BonusOverPopup.h"
#include "scenes/play/BonusStarTip.h"
#include "scenes/play/CheckerDrawer.h"
#include "scenes/play/PlayEffects.h"
#include "scenes/play/PlayLayout.h"
#include "scenes/play/PowerUpMeter.h"
#include "scenes/play/TimeOfferPopup.h"
#include "scenes/play/TouchCover.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"
#include "shell/GameSound.h"
#include "shell/Navigator.h"

using tidewick::kEventAddGameTime;
using tidewick::kEventRestartBonus;
#include "widgets/BaseSprite.h"

namespace {

constexpr const char* kBigFont = "ready_go.fnt";
const fw::Vec2 kBigTextAt(588, 440);
const fw::Vec2 kClockAt(790, 666);
const fw::Vec2 kDealFrom(1400, 850);
constexpr const char* kCountDownTexts[] = {"go", "1", "2", "3"};
constexpr const char* kBallPictures[] = {"ball_b.png", "ball_i.png", "ball_n.png", "ball_g.png",
                                         "ball_o.png"};
constexpr const char* kBallLetters[] = {"b", "i", "n", "g", "o"};
// Shown later in a round, so decoded ahead: the called balls, the big texts' font, the bingo
// celebrations, the first-star tip's sheet, the effects' label font and the coins flying to the
// star prize.
const std::vector<std::string> kPreloadedPictures = {"ball_b.png",
                                                     "ball_i.png",
                                                     "ball_n.png",
                                                     "ball_g.png",
                                                     "ball_o.png",
                                                     "ready_go.png",
                                                     "bingo_ani_light_1.png",
                                                     "bingo_ani_light_2.png",
                                                     "bingo_ani_light_3.png",
                                                     "bingo_ani_light_4.png",
                                                     "bingo_ani_bg_1.png",
                                                     "bingo_ani_bg_2.png",
                                                     "bingo_ani_bg_3.png",
                                                     "bingo_ani_bg_4.png",
                                                     "prompt_layer.png",
                                                     "xp.png",
                                                     "coins_shadow.png"};
// Cell numbers rendered ahead a frame during the deal-in (each takes some 40 microseconds).
constexpr int kNumbersPreparedPerFrame = 6;
constexpr int kPopupZOrder = 200;
// The round clock's picture lies over the layout; the count-down's shade lies over both, under
// the count-down's own big texts (100).
constexpr int kClockZOrder = 10;
constexpr int kStartCoverZOrder = 20;
// Prompts made elsewhere lie over the whole running scene.
constexpr int kPromptZOrder = 1000;

// The warnings played as the clock crosses 15, 10 and 5 seconds downwards.
struct Warning {
    int above;   // the previous tick was above this
    int upTo;    // ... and at most this (0: no upper bound)
    int atMost;  // and this tick is at most this
    const char* sound;
};
constexpr Warning kWarnings[] = {
    {15, 0, 15, "last15.mp3"}, {10, 15, 10, "last10_1.mp3"}, {5, 10, 5, "last10_2.mp3"}};

GameDataManager& engine() {
    return *GameDataManager::getInstance();
}

std::string themePictureOfPlayer() {
    if (!ThemeFactory::instance) return "theme_card_0.png";
    auto* theme =
        dynamic_cast<GameTheme*>(ThemeFactory::instance->getSample(User::Instance()->theme));
    return theme ? theme->themeName : "theme_card_0.png";
}

void showPicture(fw::Sprite* sprite, const std::string& name) {
    if (fw::SpriteFrameCache::getInstance()->findSpriteFrame(name))
        sprite->setSpriteFrame(name);
    else
        sprite->setTexture(name);
}

}  // namespace

fw::Scene* PlayGameScene::createScene(ChapterData* chapter) {
    fw::Scene* scene = fw::Scene::create();
    fw::GridNode* grid = fw::GridNode::create(16, 9);
    scene->addChild(grid);
    PlayGameScene* layer = create();
    if (layer == nullptr) return nullptr;
    grid->addChild(layer);
    layer->setChapterData(chapter);
    fw::Label::prepareAllUnder(scene);
    return fw::TransitionFadeTR::create(0.6f, scene);
}

bool PlayGameScene::init() {
    if (!fw::Layer::init()) return false;
    _preload = fw::ResourcePreload::create(kPreloadedPictures,
                                           fw::ResourcePreload::LargeTextures::MadeNow);
    fw::BitmapFontCache::getInstance()->getFont(kBigFont);
    _themePicture = themePictureOfPlayer();
    fw::TextureCache::getInstance()->addImage(_themePicture);
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    _root = fw::ui::LayoutLoader::createNode(kLayout);
    if (!fw::ui::RequiredNodes::check(_root, kLayout, PlayLayout::requiredNodes())) return false;
    addChild(_root);
    registerListeners();
    _meter = PowerUpMeter::create(static_cast<fw::Sprite*>(child(kPowerUpStatus)),
                                  static_cast<fw::ui::Button*>(child(kPowerUpButton)),
                                  child(kMeterHolder), [this] { updateCheckerBorder(); });
    _pageCount = std::max(1, (engine().getCardCount() + 1) / 2);
    _cardPanel = child(kTwoCardPanel);
    _pairLeftX = _cardPanel->getChildByTag(1)->getPositionX();
    wireButtons();
    addClockPicture();
    return true;
}

PlayGameScene::~PlayGameScene() {
    if (!_themePicture.empty()) fw::TextureCache::getInstance()->removeTextureForKey(_themePicture);
    fw::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (_chapter) GameDataManager::dropExpiredBonusStars(*_chapter);
}

// Bound to the layer, so they go with it and no other screen's listeners are touched.
void PlayGameScene::registerListeners() {
    fw::EventDispatcher* dispatcher = fw::Director::getInstance()->getEventDispatcher();
    const std::pair<const char*, std::function<void()>> handlers[] = {
        {"updateBingoBall", [this] { updateBingoBall(); }},
        {kEventRestartBonus, [this] { tipsCallBack(); }},
        {kEventAddGameTime, [this] { PlayTimeAddAnim(10); }}};
    for (const auto& [name, handler] : handlers) {
        auto* listener = fw::EventListenerCustom::create(
            name, [handler = handler](fw::EventCustom*) { handler(); });
        dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
    }
}

fw::Node* PlayGameScene::child(int tag) const {
    return _root ? _root->getChildByTag(tag) : nullptr;
}

void PlayGameScene::wireButtons() {
    auto button = [this](int tag) { return static_cast<fw::ui::Button*>(child(tag)); };
    button(kLeaveButton)->addClickEventListener([this](fw::Ref* s) { showResult(s); });
    button(kNextButton)->addClickEventListener([this](fw::Ref* s) { nextBall(s); });
    button(kNextButton)->setContentSize(fw::Size(146, 146));
    button(kPageButton)->addClickEventListener([this](fw::Ref* s) { pageDown(s); });
    wireKeys();
    const bool paged = engine().getCardCount() > 2;
    child(kPageButton)->setVisible(paged);
    child(kPageText)->setVisible(paged);
    child(kClockText)->setVisible(false);
    child(kOneCardPanel)->setVisible(false);
    child(kBallSprite)->setVisible(false);
    child(kTwoCardPanel)->setVisible(true);
    child(kBallDecoration)->runAction(fw::RepeatForever::create(fw::RotateBy::create(0.5f, 45)));
    _ballHome = child(kBallSprite)->getPosition();
}

// N calls the next ball, B claims the card nearest the focus, Page Down turns on as the page
// button does and Page Up turns back; each works only while its button could be tapped.
void PlayGameScene::wireKeys() {
    child(kNextButton)->setKeyShortcut(fw::KeyCode::N);
    child(kPageButton)->setKeyShortcut(fw::KeyCode::PageDown);
    child(kPageButton)->setKeyShortcut(fw::KeyCode::PageUp, [this] { pageUp(nullptr); });
    for (fw::Node* panel : {child(kTwoCardPanel), child(kOneCardPanel)}) {
        for (fw::Node* place : panel->getChildren()) {
            if (fw::Node* claim = place->getChildByTag(kBingoButton)) {
                claim->setKeyShortcut(fw::KeyCode::B);
            }
        }
    }
}

void PlayGameScene::addClockPicture() {
    BaseSprite* clock = BaseSprite::create("time_cut_05.png", "time_cut_05.png", 0);
    clock->setPosition(kClockAt);
    _root->addChild(clock, kClockZOrder, kClockPicture);
}

BaseSprite* PlayGameScene::clockPicture() const {
    return static_cast<BaseSprite*>(child(kClockPicture));
}

void PlayGameScene::setChapterData(ChapterData* chapter) {
    _page = 1;
    engine().turnToPage(1);
    _dealing = true;
    _marksHidden = true;
    _chapter = chapter;
    if (chapter) showPicture(static_cast<fw::Sprite*>(child(kBackground)), chapter->bgName);
    updateCheckerBorder();
    flushBonus(0);
    flushBonusStar();
    schedule([this](float dt) { flushBonus(dt); }, 1.0f, "flushBonus");
    if (Navigator::checkGuide(kGuideStep, this)) {
        waitForGuide();
        return;
    }
    startPlayGame();
}

// The guide holds the start of the player's first round until its panel is done.
void PlayGameScene::waitForGuide() {
    auto self = std::make_shared<fw::EventListenerCustom*>(nullptr);
    *self =
        fw::EventListenerCustom::create(tidewick::kEventGuideOver, [this, self](fw::EventCustom*) {
            // Copied out first: removing the listener may free this very callback.
            PlayGameScene* scene = this;
            fw::EventListenerCustom* listener = *self;
            fw::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
            scene->startPlayGame();
        });
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(*self,
                                                                                              this);
}

// ---- deal-in and count-down ---------------------------------------------------------------

void PlayGameScene::startPlayGame() {
    _resultPreload = Navigator::preloadResult(_chapter);
    _countDownHold = engine().holdClock(HoldReason::kCountDown);
    User::Instance()->countRoundStarted();
    dealIn();
    schedule([this](float) { prepareNumbers(); }, 0, "prepareNumbers");
}

// The numbers of every card, a few a frame, so that a page turned to for the first time
// renders no text.
void PlayGameScene::prepareNumbers() {
    const int cells = engine().ballNum;
    for (int done = 0; done < kNumbersPreparedPerFrame && _numbersPrepared < cells; ++done) {
        if (const BingoBall* cell = engine().checkerBalls[_numbersPrepared].get())
            _numbers.prepare(_numbersPrepared, cell->number);
        ++_numbersPrepared;
    }
    if (_numbersPrepared >= cells) unschedule("prepareNumbers");
}

void PlayGameScene::dealIn() {
    const bool twoPlaces = engine().ballNum > 49;
    if (twoPlaces) {
        fw::Sprite* right = fw::Sprite::create(_themePicture);
        right->setPosition(kDealFrom);
        _root->addChild(right, 50);
        right->runAction(fw::Sequence::create(fw::MoveTo::create(1.0f, fw::Vec2(892, 316)),
                                              fw::RemoveSelf::create()));
    }
    fw::Sprite* left = fw::Sprite::create(_themePicture);
    left->setPosition(kDealFrom);
    _root->addChild(left, 50);
    _dealPicture = left;
    left->runAction(fw::Sequence::create(
        fw::MoveTo::create(1.0f, twoPlaces ? fw::Vec2(287.12f, 317) : fw::Vec2(587.12f, 317)),
        fw::FadeTo::create(0, 0), fw::CallFunc::create([this] {
            _marksHidden = false;
            updateCheckerBorder();
            _dealing = false;
        }),
        fw::DelayTime::create(1.7f), fw::CallFunc::create([this] { coverForCountDown(); })));
}

void PlayGameScene::coverForCountDown() {
    _root->addChild(TouchCover::create(), kStartCoverZOrder, kStartCover);
    if (_dealPicture) _dealPicture->removeFromParent();
    _dealPicture = nullptr;
    schedule([this](float dt) { startGame(dt); }, 1.0f, 4, 1.0f, "startGame");
}

void PlayGameScene::startGame(float) {
    if (_countDown >= 0) {
        showCountDownText();
        return;
    }
    finishCountDown();
}

void PlayGameScene::showCountDownText() {
    popText(kCountDownTexts[_countDown], 3.0f, 0.5f, 0, {});
    if (_countDown == 3) GameSound::play("321go.mp3");
    --_countDown;
}

void PlayGameScene::finishCountDown() {
    _root->removeChildByTag(kStartCover);
    _roundStarted = true;
    _countDownHold.giveBack();
    unschedule("startGame");
    engine().startPlayGame();
    updateBingoBall();
    updateCheckerBorder();
    schedule([this](float dt) { createCountDownShow(dt); }, 1.0f, "createCountDownShow");
}

// A big text of the count-down, the round's end or the ready-go: from scale 0.1 it grows to
// `scale` (back-out), fades out in 0.2 s, waits `wait` seconds, is removed and runs `then`.
void PlayGameScene::popText(const std::string& text, float scale, float growSeconds, float wait,
                            std::function<void()> then) {
    fw::Label* label = fw::Label::createWithBMFont(kBigFont, text, fw::TextHAlignment::CENTER);
    label->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    label->setPosition(kBigTextAt);
    label->setScale(0.1f);
    _root->addChild(label, 100);
    std::vector<fw::FiniteTimeAction*> steps = {
        fw::EaseBackOut::create(fw::ScaleTo::create(growSeconds, scale)),
        fw::FadeOut::create(0.2f)};
    if (wait > 0) steps.push_back(fw::DelayTime::create(wait));
    if (then) steps.push_back(fw::CallFunc::create(std::move(then)));
    steps.push_back(fw::RemoveSelf::create());
    label->runAction(fw::Sequence::create(steps));
}

// ---- the round clock ------------------------------------------------------------------------

void PlayGameScene::createCountDownShow(float) {
    GameDataManager& round = engine();
    if (round.isPaused) return;
    const int seconds = static_cast<int>(round.getRemainingSeconds());
    playWarnings(seconds, _lastSeconds);
    _lastSeconds = seconds;
    if (round.isRoundOver()) {
        round.finishRound();
        roundOver();
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    auto* clock = static_cast<fw::ui::Text*>(child(kClockText));
    clock->setString(text);
    clock->setVisible(true);
}

// Each warning plays when the clock crosses its mark downwards and stops when time is added
// back over it, so that it plays again on the next crossing.
void PlayGameScene::playWarnings(int seconds, int previous) {
    for (size_t i = 0; i < std::size(kWarnings); ++i) {
        const Warning& w = kWarnings[i];
        if (previous > w.above && (w.upTo == 0 || previous <= w.upTo) && seconds <= w.atMost) {
            _warningSounds[i] = GameSound::play(w.sound);
            return;
        }
    }
    for (size_t i = 0; i < std::size(kWarnings); ++i) {
        const int low = kWarnings[i].atMost - 4;
        if (previous >= low && previous <= kWarnings[i].atMost && seconds > kWarnings[i].atMost) {
            CFunctionalManager::getInstance()->stopEffectSound(_warningSounds[i]);
            return;
        }
    }
}

void PlayGameScene::roundOver() {
    GameSound::play("round_over.mp3");
    buildResultAhead();
    popText("round over", 1.5f, 1.0f, 0.8f, [this] { DoGameLogic(); });
}

void PlayGameScene::DoGameLogic() {
    if (!_timeOfferShown && !engine().allCheckersDone) {
        _timeOfferShown = true;
        openTimeOffer();
        return;
    }
    handOverToResult();
}

// The result screen is built a piece a frame from the round's end on, through the round-over
// text and the time offer, so that no frame builds all of it; it is settled only when shown.
void PlayGameScene::buildResultAhead() {
    if (_resultAhead) return;
    _resultAhead = Navigator::resultInPieces();
    schedule(
        [this](float) {
            if (!_resultAhead->step()) unschedule(kBuildResultKey);
        },
        0, kBuildResultKey);
}

void PlayGameScene::handOverToResult() {
    unschedule(kBuildResultKey);
    const std::unique_ptr<fw::SceneInPieces> result =
        _resultAhead ? std::move(_resultAhead) : Navigator::resultInPieces();
    Navigator::show(result->finish());
}

void PlayGameScene::openTimeOffer() {
    TimeOfferPopup::Screen screen{[this](int seconds) { PlayTimeAddAnim(seconds); },
                                  [this] { readyGo(); }, [this] { handOverToResult(); }};
    addChild(TimeOfferPopup::create(std::move(screen)), kPopupZOrder);
}

// Time was bought: the round goes on, and the result screen built for its end is let go.
void PlayGameScene::readyGo() {
    unschedule(kBuildResultKey);
    _resultAhead.reset();
    runAction(fw::Sequence::create(
        fw::DelayTime::create(1.0f), fw::CallFunc::create([this] {
            popText("ready", 1.5f, 0.5f, 0, {});
            GameSound::play("ready_go.mp3");
        }),
        fw::DelayTime::create(0.5f),
        fw::CallFunc::create([this] { popText("go", 1.5f, 0.5f, 0, {}); }),
        fw::DelayTime::create(1.0f), fw::CallFunc::create([] { engine().continueRound(); })));
}

// ---- balls and daubs ---------------------------------------------------------------------------

// The next-ball button (a sender), or a call without one, which never costs time; nothing
// while the ball still flies. A daub asks for the next ball itself (GameDataManager::tapCell).
void PlayGameScene::nextBall(fw::Ref* sender) {
    if (child(kBallSprite)->getNumberOfRunningActions() > 0) return;
    if (!sender) {
        if (engine().nextBall() && !engine().isPaused) updateBingoBall();
        return;
    }
    if (engine().pressNextBall() == NextBallOutcome::kCalled) {
        GameSound::click();
        if (!engine().isPaused) updateBingoBall();
        return;
    }
    PlayTimeCutAnim();
    GameSound::play("bad_daub.mp3");
    PlayEffects::shake(child(kNextButton));
}

void PlayGameScene::updateBingoBall() {
    GameSound::play("next_ball.mp3");
    fw::Node* ball = child(kBallSprite);
    ball->stopAllActions();
    ball->runAction(
        fw::Sequence::create(fw::Spawn::create(fw::ScaleTo::create(0.3f, 0.2f),
                                               fw::MoveBy::create(0.5f, fw::Vec2(-400, 0))),
                             fw::CallFunc::create([this] { showBallPicture(); }),
                             fw::EaseBackOut::create(fw::ScaleTo::create(0.5f, 1.0f))));
}

void PlayGameScene::showBallPicture() {
    BingoBall* current = engine().currentBall.get();
    if (!current) return;
    auto* ball = static_cast<fw::Sprite*>(child(kBallSprite));
    const int column = std::clamp(current->column, 0, 4);
    showPicture(ball, kBallPictures[column]);
    ball->setPosition(_ballHome);
    ball->setScale(2);
    ball->setVisible(true);
    auto* number = static_cast<fw::ui::Text*>(ball->getChildByTag(kBallNumber));
    number->setFontName("fonts/msyhbd.ttf");
    number->setFontSize(40);
    number->setTextColor(fw::Color4B(67, 44, 10, 240));
    number->setPosition(50, 28);
    number->setString(std::to_string(current->number));
    GameSound::play(
        (std::string(kBallLetters[column]) + std::to_string(current->number) + ".mp3").c_str());
}

void PlayGameScene::clickBall(fw::Ref* item) {
    const int index = static_cast<fw::Node*>(item)->getTag();
    const bool ballInView = child(kBallSprite)->getNumberOfRunningActions() == 0;
    const DaubOutcome outcome = engine().tapCell(index, ballInView);
    if (outcome.ballAdvanced && !engine().isPaused) updateBingoBall();
    if (outcome.penalty) PlayTimeCutAnim();
    updateCheckerBorder(index / GameDataManager::kCellsPerCard);
}

// ---- pages and cards ---------------------------------------------------------------------------

void PlayGameScene::pageDown(fw::Ref*) {
    if (engine().isPaused) return;
    GameSound::play("card_flip.mp3");
    _page = _page % _pageCount + 1;
    engine().turnToPage(_page);
    updateCheckerBorder();
}

void PlayGameScene::pageUp(fw::Ref*) {
    if (engine().isPaused) return;
    GameSound::play("card_flip.mp3");
    _page = _page > 1 ? _page - 1 : _pageCount;
    engine().turnToPage(_page);
    updateCheckerBorder();
}

void PlayGameScene::showCardPanel() {
    if (engine().getCardCount() <= 1) {
        child(kTwoCardPanel)->setVisible(false);
        child(kOneCardPanel)->setVisible(true);
        _cardPanel = child(kOneCardPanel);
        return;
    }
    _cardPanel = child(kTwoCardPanel);
    _cardPanel->getChildByTag(2)->setVisible(false);
    // A last page holding one card shows it where the one-card panel has its card: centred.
    const bool loneCard = 2 * _page - 1 == engine().getCardCount();
    _cardPanel->getChildByTag(1)->setPositionX(
        loneCard ? child(kOneCardPanel)->getChildByTag(1)->getPositionX() : _pairLeftX);
    char text[16];
    std::snprintf(text, sizeof text, "%d/%d", _page, _pageCount);
    static_cast<fw::ui::Text*>(child(kPageText))->setString(text);
}

fw::Node* PlayGameScene::cardPlace(int card) const {
    return _cardPanel ? _cardPanel->getChildByTag(card % 2 + 1) : nullptr;
}

void PlayGameScene::updateCheckerBorder() {
    showCardPanel();
    const int first = 2 * _page - 2;
    updateCheckerBorder(first);
    if (first + 1 < engine().getCardCount()) updateCheckerBorder(first + 1);
}

// The engine first marks what this redraw shows for the first time, then the card is drawn
// from its read-only view, then the meter; a bingo cell just counted is celebrated.
void PlayGameScene::updateCheckerBorder(int card) {
    if (card < 0 || card >= engine().getCardCount()) return;
    fw::Node* place = cardPlace(card);
    if (!place) return;
    const CardNews news = engine().showCard(card, markShowing());
    CheckerDrawer(cardStage(place, card), engine().cardView(card), news).draw();
    _meter->refresh();
    if (news.bingoCellCredited) showBingo(card);
}

MarkShowing PlayGameScene::markShowing() const {
    if (_marksHidden) return MarkShowing::kHidden;
    return _dealing ? MarkShowing::kDealingIn : MarkShowing::kShown;
}

CardStage PlayGameScene::cardStage(fw::Node* place, int card) {
    CardStage stage;
    stage.place = place;
    stage.potLabelParent = _root;
    stage.starSlot = child(kStarBar)->getChildByTag(_chapter ? _chapter->bonusStars : 0);
    stage.daubPicture = &_themePicture;
    stage.marks = markShowing();
    stage.numbers = &_numbers;
    stage.numbersOnDaubs = User::Instance()->numbersOnDaubs;
    stage.boldMarks = User::Instance()->boldMarks;
    stage.onCellTap = [this](fw::Ref* item) { clickBall(item); };
    stage.onClaim = [this, card](fw::Ref*) { claimBingo(card); };
    stage.onStarLanded = [this] { flushBonusStar(); };
    return stage;
}

void PlayGameScene::claimBingo(int card) {
    switch (engine().claimBingo(card)) {
        case ClaimOutcome::kBingo:
            showBingo(card);
            break;
        case ClaimOutcome::kPenalty:
            PlayTimeCutAnim();
            GameSound::play("bad_bingo.mp3");
            break;
        case ClaimOutcome::kRefused:
            break;
    }
}

void PlayGameScene::showBingo(int card) {
    static constexpr const char* kSounds[] = {"bingo.mp3", "bingo2.mp3", "bingo3.mp3",
                                              "bingo4.mp3"};
    const int bingos = std::clamp(engine().checkerBingos[card], 1, 4);
    GameSound::play(kSounds[bingos - 1]);
    updateCheckerBorder(card);
    // When every card is complete the round ends right after the celebration.
    auto finished = [this] {
        if (engine().allCheckersDone) createCountDownShow(0);
    };
    addChild(BingoCelebration::create(card, bingos, finished), BingoCelebration::kZOrder);
}

void PlayGameScene::showResult(fw::Ref*) {
    GameSound::play(GameSound::kClose);
    engine().finishRound();
    User::Instance()->adPlace = 0;
    handOverToResult();
}

// ---- clock animations and the bonus stars
// --------------------------------------------------------

void PlayGameScene::PlayTimeCutAnim() {
    clockPicture()->StartSwitchPicAnimate("time_cut", 1, 5, false, 0.1f);
    showClockWord("time_wd_cut.png");
}

void PlayGameScene::PlayTimeAddAnim(int seconds) {
    clockPicture()->StartSwitchPicAnimate("time_add", 1, 5, false, 0.1f);
    showClockWord(seconds == 10 ? "time_wd_add10.png" : "time_wd_add20.png");
}

void PlayGameScene::showClockWord(const std::string& frame) {
    fw::Sprite* word = PlayEffects::picture(frame);
    word->setPosition(kClockAt + fw::Vec2(50, -30));
    word->setScale(0.5f);
    _root->addChild(word, kClockZOrder);
    word->runAction(fw::Sequence::create(
        fw::Spawn::create(fw::ScaleTo::create(0.5f, 1.5f), fw::FadeOut::create(0.5f)),
        fw::RemoveSelf::create()));
}

void PlayGameScene::flushBonusStar() {
    const int stars = _chapter ? _chapter->bonusStars : 0;
    fw::Node* bar = child(kStarBar);
    for (int i = 1; i <= 5; ++i) {
        if (auto* slot = static_cast<fw::Sprite*>(bar->getChildByTag(i)))
            slot->setSpriteFrame(i <= stars ? "gem_light.png" : "gem_dark.png");
    }
}

void PlayGameScene::flushBonus(float) {
    if (!_chapter) return;
    if (_chapter->bonusStars == 5 && _starPrizePending) {
        openStarPrize();
        return;
    }
    if (engine().takeFirstStarTip()) showFirstStarTip();
    static_cast<fw::ui::Text*>(child(kBonusPot))
        ->setString(StringKit::getNumString(_chapter->bonusPot));
    const int64_t left = _chapter->bonusEndTime - StringKit::getcurrentTimeSceconds();
    auto* timer = static_cast<fw::ui::Text*>(child(kBonusTimer));
    timer->setString(StringKit::getTimeStringHHMMSS(std::max<int64_t>(left, 0)));
    // The bonus timer, its frame and its clock show only while the chapter's bonus runs.
    for (int tag : {kBonusTimer, kBonusTimerFrame, kBonusTimerIcon})
        child(tag)->setVisible(left > 0);
    if (engine().isBonusOverDue()) openBonusOver();
}

// The prize prompt holds the round until it is closed ("restartBonus", tipsCallBack).
// It lies on this screen, not on whatever scene runs: at the round's start that is still the
// outgoing one, which would take the prompt, unpaid, with it.
void PlayGameScene::openStarPrize() {
    if (!Navigator::showPromptTip(this, 1, kEventRestartBonus, kPromptZOrder)) return;
    GameSound::play("bonus_get.mp3");
    _starPrizeHold = engine().holdClock(HoldReason::kStarPrize);
    _starPrizePending = false;
}

void PlayGameScene::showFirstStarTip() {
    createCountDownShow(0);
    addChild(BonusStarTip::create(), kPopupZOrder);
}

void PlayGameScene::openBonusOver() {
    BonusOverPopup::Screen screen{static_cast<fw::ui::Text*>(child(kBonusTimer)),
                                  [this] { flushBonusStar(); }};
    BonusOverPopup::open(this, std::move(screen));
}

void PlayGameScene::tipsCallBack() {
    const int pot = engine().payStarPrize();
    CFunctionalManager::getInstance()->showParticleAni(
        2.0f, fw::Director::getInstance()->getRunningScene(), "coins_shadow.png", pot,
        fw::Vec2(120, 705), fw::Vec2(667, 705));
    _starPrizePending = true;
    flushBonus(0);
    _starPrizeHold.giveBack();
}
