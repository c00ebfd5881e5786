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
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/GridNode.h"
#include "framework/scene/Label.h"
#include "framework/scene/Scene.h"
#include "framework/scene/TransitionFadeTR.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "popups/PromptTip.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/map/GuideManager.h"
#include "scenes/play/BingoCelebration.h"
#include "scenes/play/BonusOverPopup.h"
#include "scenes/play/BonusStarTip.h"
#include "scenes/play/CheckerDrawer.h"
#include "scenes/play/PlayEffects.h"
#include "scenes/play/PlaySeams.h"
#include "scenes/play/PowerUpMeter.h"
#include "scenes/play/TimeOfferPopup.h"
#include "scenes/play/TouchCover.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"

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
constexpr int kPopupZOrder = 200;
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

void play(const char* sound) {
    CFunctionalManager::getInstance()->playEffectSound(sound);
}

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
    if (PlayGameScene* layer = create()) {
        grid->addChild(layer);
        layer->setChapterData(chapter);
    }
    return fw::TransitionFadeTR::create(0.6f, scene);
}

bool PlayGameScene::init() {
    if (!fw::Layer::init()) return false;
    themePicture = themePictureOfPlayer();
    fw::TextureCache::getInstance()->addImage(themePicture);
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    rootNode = fw::ui::LayoutLoader::createNode(kLayout);
    if (!rootNode) return false;
    addChild(rootNode);
    registerListeners();
    _meter = PowerUpMeter::create(this);
    pageCount = std::max(1, (engine().getCardCount() + 1) / 2);
    cardPanel = child(kTwoCardPanel);
    wireButtons();
    addClockPicture();
    return true;
}

PlayGameScene::~PlayGameScene() {
    if (!themePicture.empty()) fw::TextureCache::getInstance()->removeTextureForKey(themePicture);
    fw::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (_chapter && _chapter->bonusEndTime <= StringKit::getcurrentTimeSceconds())
        _chapter->bonusStars = 0;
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
    return rootNode ? rootNode->getChildByTag(tag) : nullptr;
}

fw::Label* PlayGameScene::numberLabel(int cellIndex) {
    static const fw::Color4B kNumberColour(67, 44, 10, 240);
    const std::string number = std::to_string(engine().checkerBalls[cellIndex]->number);
    fw::RefPtr<fw::Label>& label = _numberLabels[cellIndex];
    if (label && label->getString() == number) return label.get();
    label = fw::Label::createWithTTF("", "fonts/msyhbd.ttf", 54);
    label->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    label->setTextColor(kNumberColour);
    label->setString(number);
    return label.get();
}

void PlayGameScene::detachNumberLabels(int card) {
    for (int position = 0; position < GameDataManager::kCellsPerCard; ++position) {
        fw::Label* label = _numberLabels[card * GameDataManager::kCellsPerCard + position].get();
        if (label && label->getParent()) label->removeFromParent();
    }
}

void PlayGameScene::wireButtons() {
    auto button = [this](int tag) { return static_cast<fw::ui::Button*>(child(tag)); };
    button(kLeaveButton)->addClickEventListener([this](fw::Ref* s) { showResult(s); });
    button(kNextButton)->addClickEventListener([this](fw::Ref* s) { nextBall(s); });
    button(kNextButton)->setContentSize(fw::Size(146, 146));
    button(kPageButton)->addClickEventListener([this](fw::Ref* s) { pageDown(s); });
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

void PlayGameScene::addClockPicture() {
    BaseSprite* clock = BaseSprite::create("time_cut_05.png", "time_cut_05.png", 0);
    clock->setPosition(kClockAt);
    rootNode->addChild(clock, 10, kClockPicture);
}

BaseSprite* PlayGameScene::clockPicture() const {
    return static_cast<BaseSprite*>(child(kClockPicture));
}

void PlayGameScene::setChapterData(ChapterData* chapter) {
    page = 1;
    engine().currentPage = 1;
    dealing = true;
    marksHidden = true;
    chapterData = chapter;
    _chapter = chapter;
    if (chapter) showPicture(static_cast<fw::Sprite*>(child(kBackground)), chapter->bgName);
    updateCheckerBorder();
    flushBonus(0);
    flushBonusStar();
    schedule([this](float dt) { flushBonus(dt); }, 1.0f, "flushBonus");
    if (GuideManager::getInstance()->checkGuide(kGuideStep, this)) {
        waitForGuide();
        return;
    }
    startPlayGame();
}

// The guide holds the start of the player's first round until its panel is done.
void PlayGameScene::waitForGuide() {
    auto self = std::make_shared<fw::EventListenerCustom*>(nullptr);
    *self = fw::EventListenerCustom::create(
        GuideManager::kEventGuideOver, [this, self](fw::EventCustom*) {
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
    engine().pauseGame();
    User::Instance()->countRoundStarted();
    dealIn();
}

void PlayGameScene::dealIn() {
    const bool twoPlaces = engine().ballNum > 49;
    if (twoPlaces) {
        fw::Sprite* right = fw::Sprite::create(themePicture);
        right->setPosition(kDealFrom);
        rootNode->addChild(right, 50);
        right->runAction(fw::Sequence::create(fw::MoveTo::create(1.0f, fw::Vec2(892, 316)),
                                              fw::RemoveSelf::create()));
    }
    fw::Sprite* left = fw::Sprite::create(themePicture);
    left->setPosition(kDealFrom);
    rootNode->addChild(left, 50);
    _dealPicture = left;
    left->runAction(fw::Sequence::create(
        fw::MoveTo::create(1.0f, twoPlaces ? fw::Vec2(287.12f, 317) : fw::Vec2(587.12f, 317)),
        fw::FadeTo::create(0, 0), fw::CallFunc::create([this] {
            marksHidden = false;
            updateCheckerBorder();
            dealing = false;
        }),
        fw::DelayTime::create(1.7f), fw::CallFunc::create([this] { coverForCountDown(); })));
}

void PlayGameScene::coverForCountDown() {
    rootNode->addChild(TouchCover::create(), 0, kStartCover);
    if (_dealPicture) _dealPicture->removeFromParent();
    _dealPicture = nullptr;
    schedule([this](float dt) { startGame(dt); }, 1.0f, 4, 1.0f, "startGame");
}

void PlayGameScene::startGame(float) {
    if (countDown >= 0) {
        showCountDownText();
        return;
    }
    finishCountDown();
}

void PlayGameScene::showCountDownText() {
    popText(kCountDownTexts[countDown], 3.0f, 0.5f, 0, {});
    if (countDown == 3) play("321go.mp3");
    --countDown;
}

void PlayGameScene::finishCountDown() {
    rootNode->removeChildByTag(kStartCover);
    roundStarted = true;
    engine().resumeGame();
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
    rootNode->addChild(label, 100);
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
    int seconds = static_cast<int>(round.gameEndTime - StringKit::getcurrentTimeSceconds());
    playWarnings(seconds, lastSeconds);
    lastSeconds = seconds;
    if (seconds <= 0 || round.allCheckersDone) {
        round.pauseGame();
        seconds = std::max(seconds, 0);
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
            warningSounds[i] = CFunctionalManager::getInstance()->playEffectSound(w.sound);
            return;
        }
    }
    for (size_t i = 0; i < std::size(kWarnings); ++i) {
        const int low = kWarnings[i].atMost - 4;
        if (previous >= low && previous <= kWarnings[i].atMost && seconds > kWarnings[i].atMost) {
            CFunctionalManager::getInstance()->stopEffectSound(warningSounds[i]);
            return;
        }
    }
}

void PlayGameScene::roundOver() {
    play("round_over.mp3");
    popText("round over", 1.5f, 1.0f, 0.8f, [this] { DoGameLogic(); });
}

void PlayGameScene::DoGameLogic() {
    if (!timeOfferShown && !engine().allCheckersDone) {
        timeOfferShown = true;
        openTimeOffer();
        return;
    }
    fw::Director::getInstance()->replaceScene(PlaySeams::resultScene());
}

void PlayGameScene::openTimeOffer() {
    addChild(TimeOfferPopup::create(this), kPopupZOrder);
}

void PlayGameScene::readyGo() {
    runAction(fw::Sequence::create(
        fw::DelayTime::create(1.0f), fw::CallFunc::create([this] {
            popText("ready", 1.5f, 0.5f, 0, {});
            play("ready_go.mp3");
        }),
        fw::DelayTime::create(0.5f),
        fw::CallFunc::create([this] { popText("go", 1.5f, 0.5f, 0, {}); }),
        fw::DelayTime::create(1.0f), fw::CallFunc::create([] { engine().resumeGame(); })));
}

// ---- balls and daubs ---------------------------------------------------------------------------

void PlayGameScene::nextBall(fw::Ref* sender) {
    if (child(kBallSprite)->getNumberOfRunningActions() > 0) return;
    if (engine().nextBall()) {
        if (sender) play("click.mp3");
        if (!engine().isPaused) updateBingoBall();
        return;
    }
    if (!sender) return;
    takePenalty();
    play("bad_daub.mp3");
    PlayEffects::shake(child(kNextButton));
}

void PlayGameScene::takePenalty() {
    engine().gameEndTime -= kPenaltySeconds;
    PlayTimeCutAnim();
}

void PlayGameScene::updateBingoBall() {
    play("next_ball.mp3");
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
    play((std::string(kBallLetters[column]) + std::to_string(current->number) + ".mp3").c_str());
}

void PlayGameScene::clickBall(fw::Ref* item) {
    const int index = static_cast<fw::Node*>(item)->getTag();
    if (engine().checkBall(index)) {
        nextBall(nullptr);
    } else if (!engine().isPaused && engine().hasBallInChecker()) {
        takePenalty();
    }
    updateCheckerBorder(index / GameDataManager::kCellsPerCard);
}

// ---- pages and cards ---------------------------------------------------------------------------

void PlayGameScene::pageDown(fw::Ref*) {
    if (engine().isPaused) return;
    play("card_flip.mp3");
    page = page % pageCount + 1;
    engine().currentPage = page;
    updateCheckerBorder();
}

void PlayGameScene::pageUp(fw::Ref*) {
    if (engine().isPaused) return;
    play("card_flip.mp3");
    page = page > 1 ? page - 1 : pageCount;
    engine().currentPage = page;
    updateCheckerBorder();
}

void PlayGameScene::showCardPanel() {
    if (engine().getCardCount() <= 1) {
        child(kTwoCardPanel)->setVisible(false);
        child(kOneCardPanel)->setVisible(true);
        cardPanel = child(kOneCardPanel);
        return;
    }
    cardPanel = child(kTwoCardPanel);
    cardPanel->getChildByTag(2)->setVisible(false);
    char text[16];
    std::snprintf(text, sizeof text, "%d/%d", page, pageCount);
    static_cast<fw::ui::Text*>(child(kPageText))->setString(text);
}

fw::Node* PlayGameScene::cardPlace(int card) const {
    return cardPanel ? cardPanel->getChildByTag(card % 2 + 1) : nullptr;
}

void PlayGameScene::updateCheckerBorder() {
    showCardPanel();
    const int first = 2 * page - 2;
    updateCheckerBorder(first);
    if (first + 1 < engine().getCardCount()) updateCheckerBorder(first + 1);
}

void PlayGameScene::updateCheckerBorder(int card) {
    if (card < 0 || card >= engine().getCardCount()) return;
    CheckerDrawer drawer(*this, card);
    if (drawer.draw()) showBingo(card);
}

void PlayGameScene::claimBingo(int card) {
    GameDataManager& round = engine();
    if (round.isPaused || round.checkerBingos[card] > 3) return;
    if (round.checkAllPossible(card)) {
        showBingo(card);
        return;
    }
    takePenalty();
    play("bad_bingo.mp3");
}

void PlayGameScene::showBingo(int card) {
    static constexpr const char* kSounds[] = {"bingo.mp3", "bingo2.mp3", "bingo3.mp3",
                                              "bingo4.mp3"};
    const int bingos = std::clamp(engine().checkerBingos[card], 1, 4);
    play(kSounds[bingos - 1]);
    updateCheckerBorder(card);
    addChild(BingoCelebration::create(this, card, bingos), BingoCelebration::kZOrder);
}

void PlayGameScene::showResult(fw::Ref*) {
    play("close_menu.mp3");
    engine().pauseGame();
    User::Instance()->adPlace = 0;
    fw::Director::getInstance()->replaceScene(PlaySeams::resultScene());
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
    rootNode->addChild(word, 10);
    word->runAction(fw::Sequence::create(
        fw::Spawn::create(fw::ScaleTo::create(0.5f, 1.5f), fw::FadeOut::create(0.5f)),
        fw::RemoveSelf::create()));
}

void PlayGameScene::flushBonusStar() {
    const int stars = chapterData ? chapterData->bonusStars : 0;
    fw::Node* bar = child(kStarBar);
    for (int i = 1; i <= 5; ++i) {
        if (auto* slot = static_cast<fw::Sprite*>(bar->getChildByTag(i)))
            slot->setSpriteFrame(i <= stars ? "gem_light.png" : "gem_dark.png");
    }
}

void PlayGameScene::flushBonus(float) {
    if (!chapterData) return;
    if (chapterData->bonusStars == 5 && starPrizePending) {
        play("bonus_get.mp3");
        engine().pauseGame();
        starPrizePending = false;
        if (PromptTip* prize = PromptTip::create(1, kEventRestartBonus, ""))
            fw::Director::getInstance()->getRunningScene()->addChild(prize, kPromptZOrder);
        return;
    }
    if (engine().noBonusStar && chapterData->bonusStars == 1) showFirstStarTip();
    static_cast<fw::ui::Text*>(child(kBonusPot))
        ->setString(StringKit::getNumString(chapterData->bonusPot));
    const int64_t left = chapterData->bonusEndTime - StringKit::getcurrentTimeSceconds();
    auto* timer = static_cast<fw::ui::Text*>(child(kBonusTimer));
    timer->setString(StringKit::getTimeStringHHMMSS(std::max<int64_t>(left, 0)));
    if (left < 0 && !chapterData->requestYet && roundStarted && !engine().isPaused)
        BonusOverPopup::open(this);
}

void PlayGameScene::showFirstStarTip() {
    createCountDownShow(0);
    engine().pauseGame();
    engine().noBonusStar = false;
    addChild(BonusStarTip::create(), kPopupZOrder);
}

void PlayGameScene::tipsCallBack() {
    GameDataManager& round = engine();
    round.noBonusStar = true;
    User::Instance()->addCoins(chapterData->bonusPot, "prize");
    CFunctionalManager::getInstance()->showParticleAni(
        2.0f, fw::Director::getInstance()->getRunningScene(), "coins_shadow.png",
        chapterData->bonusPot, fw::Vec2(120, 705), fw::Vec2(667, 705));
    chapterData->bonusStars = 0;
    chapterData->bonusEndTime = 0;
    chapterData->bonusPot = ChapterData::kDefaultBonusPot;
    chapterData->saveLocalData();
    starPrizePending = true;
    flushBonus(0);
    round.resumeGame();
}
