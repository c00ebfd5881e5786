// The map scene: pages, dots, the marker, the top bar, the timed checks and the events it hears.
#include "scenes/map/ChooseMissionScene.h"

#include <cstdlib>
#include <string>

#include "engine/GameDataManager.h"
#include "framework/actions/CallFunc.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/MoveTo.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/RotateBy.h"
#include "framework/actions/ScaleTo.h"
#include "framework/actions/Sequence.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/base/EventListenerKeyboard.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/GridNode.h"
#include "framework/scene/Label.h"
#include "framework/scene/ParticleSystem.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/scene/TransitionFadeTR.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/map/CampaignCycle.h"
#include "scenes/map/CampaignPopup.h"
#include "scenes/map/DailyLuckyPopup.h"
#include "scenes/map/MapDecorations.h"
#include "scenes/map/MapDotPlace.h"
#include "scenes/map/RatePopup.h"
#include "scenes/map/RateReward.h"
#include "scenes/map/SettingsPopup.h"
#include "scenes/map/SpecialBonusPanel.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"
#include "shell/GameSound.h"
#include "shell/Navigator.h"
#include "shell/OperationResult.h"

namespace {

// Builds one map page at a time inside the top bar's background and keeps its dots, labels and
// marker in step with the user's progress. MAP_Focus is the way a page gets on screen: it replaces
// the page, then refreshes the arrows and dots. Pressing a dot stores its level and either walks
// the marker there first or goes straight to the page's chapter. Timers, custom events and the end
// of the entry transition drive the offers, install rewards, rating and ads. The user record
// carries the page, marker and reward flags between visits, so several steps must write it before
// a page is rebuilt.
constexpr const char* kSheet = "cards.plist";
constexpr const char* kSheetTexture = "cards.png";
constexpr const char* kMusic = "sound/background.mp3";
constexpr const char* kMarkerParticles = "particle_explod.plist";
constexpr const char* kMarkerParticleTexture = "res/particle_explod.png";
constexpr const char* kDotFont = "res/harvest.ttf";
constexpr float kDotFontSize = 43;
const fw::Vec2 kFirstDotLabelPlace(42, 26);
const fw::Vec2 kDotLabelPlace(45, 26);
const fw::Vec2 kMarkerParticlePlace(60, 80);
constexpr fw::Color4B kUnlockedOutline{150, 52, 7, 255};
constexpr fw::Color4B kLockedOutline{64, 64, 64, 255};
constexpr int kOutlineWidth = 1;

constexpr float kGlowTurnDegrees = 45;
constexpr float kGlowTurnSeconds = 0.5f;
constexpr float kArrowPulseScale = 0.8f;
constexpr float kArrowPulseSeconds = 0.5f;
constexpr int kKeyboardPriority = -1000;

// Each timer has its own key so that the three can be scheduled on this node side by side.
constexpr const char* kCampaignCheckKey = "campaignCheck";
constexpr const char* kInstallAwardKey = "installAward";
constexpr const char* kInstallAfterLoadingKey = "installAfterLoading";

fw::EventDispatcher* dispatcher() {
    return fw::Director::getInstance()->getEventDispatcher();
}

void sendInstallRewardResult() {
    // The result lives on the stack and is passed by address, so a listener must read it during
    // the dispatch and not keep the pointer. Its positive result value is what onDataBack requires
    // before it shows the prompt.
    OperationResult result{OperationResult::kInstallReward, 1, 1};
    dispatcher()->dispatchCustomEvent("adVideo", &result);
    dispatcher()->dispatchCustomEvent(tidewick::kEventNewDataBack, &result);
}

// Shrinks to 0.8 and returns to full size, half a second each way. Each call makes a new action,
// because each arrow needs its own.
fw::Action* pulseForever() {
    return fw::RepeatForever::create(
        fw::Sequence::create(fw::ScaleTo::create(kArrowPulseSeconds, kArrowPulseScale),
                             fw::ScaleTo::create(kArrowPulseSeconds, 1.0f)));
}

}  // namespace

// Added to a dot's position to place the marker: a dot at (200, 100) puts it at (230, 220).
const fw::Vec2 ChooseMissionScene::kMarkerOffset(30, 120);

fw::Scene* ChooseMissionScene::createScene(int page) {
    ChooseMissionScene* layer = create();
    if (layer == nullptr) return nullptr;
    // Follows creation because a page is built into the top bar's background, which init sets up.
    // A page number out of range leaves the map without a page.
    layer->MAP_Focus(page);
    fw::Scene* scene = fw::Scene::create();
    fw::GridNode* grid =
        fw::GridNode::create(fw::TransitionFadeTR::kColumns, fw::TransitionFadeTR::kRows);
    grid->addChild(layer);
    scene->addChild(grid);
    return fw::TransitionFadeTR::create(kTransitionSeconds, scene);
}

ChooseMissionScene::ChooseMissionScene() {
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
}

ChooseMissionScene::~ChooseMissionScene() {
    // Clearing this on the way out makes the next map count as a return and not as the first one
    // after loading. The instance checks matter at shutdown, when the singletons may already be
    // gone and must not be brought back.
    if (User::hasInstance()) User::Instance()->fromLoading = false;
    if (fw::Director::hasInstance()) {
        // The keyboard listener calls into this object and is registered with a fixed priority
        // rather than through a node, so it has to be taken out by hand.
        dispatcher()->removeEventListener(keyboardListener.get());
        dispatcher()->removeEventListener(touchListener.get());
    }
    fw::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    fw::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
}

bool ChooseMissionScene::init() {
    if (!fw::Layer::init()) return false;
    CFunctionalManager::getInstance()->CacheVideoAds();
    CFunctionalManager::getInstance()->CacheAdvertise();
    listenToEvents();
    // The campaign times are loaded before setUpOnMap shows the campaign button and its countdown.
    CampaignCycle::loadActivityTime();
    // From here on the code reaches for parts of the bar, so a bar without its required parts ends
    // init and no scene is created.
    if (!setUpTopBar()) return false;
    wireButtons();
    CampaignCycle::setUpOnMap(topBarChild(kCampaignButton), topBarChild(kCampaignCountdown),
                              GameDataManager::getInstance()->serverTime);
    startTopBarMotion();
    // The special bonus panel ticks every second for as long as the map lives.
    addChild(SpecialBonusPanel::create(topBar->layout(), [this] { updateUserData(); }));
    scheduleChecks();
    // The seed must be set before offerGuideOrDailyLucky draws its random number, or the draws
    // would repeat from one start of the game to the next.
    srand48(static_cast<long>(StringKit::getcurrentTimeSceconds()));
    offerGuideOrDailyLucky();
    claimTouches();
    // Set as the last step, once the listeners and timers for install rewards are in place.
    User::Instance()->installCheckReady = true;
    return true;
}

// --- Events ----------------------------------------------------------------------------

void ChooseMissionScene::listenToEvents() {
    auto* keys = fw::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](fw::KeyCode code, fw::Event* event) {
        myKeyBackClicked(code, event);
    };
    dispatcher()->addEventListenerWithFixedPriority(keys, kKeyboardPriority);
    keyboardListener = keys;
    listenTo("updateSpecialBonus", &ChooseMissionScene::onCampaignEvent);
    listenTo("applicationWillEnterForeground", &ChooseMissionScene::onForegroundEvent);
    listenTo(tidewick::kEventNewDataBack, &ChooseMissionScene::onDataBack);
}

void ChooseMissionScene::listenTo(const char* eventName,
                                  void (ChooseMissionScene::*handler)(fw::EventCustom*)) {
    // The handler is captured by value, so the callback stays valid after this call returns.
    // Registering on this node ties the listener to the scene's place in the node tree.
    auto* listener = fw::EventListenerCustom::create(
        eventName, [this, handler](fw::EventCustom* event) { (this->*handler)(event); });
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ChooseMissionScene::onCampaignEvent(fw::EventCustom*) {
    // Lets an event force the same refresh that the timer makes; the time argument is not used.
    updateSpecialBonus(0);
}

void ChooseMissionScene::onForegroundEvent(fw::EventCustom*) {
    RateReward::checkOnForeground(this);
}

// The results the top bar leaves to the map: an install reward's prompt, and a purchase closes
// the map's offers (the bar itself refreshes and answers the videos).
void ChooseMissionScene::onDataBack(fw::EventCustom* event) {
    const auto* result = static_cast<const OperationResult*>(event->getUserData());
    // The event may come without data, and then there is nothing to act on.
    if (result == nullptr) return;
    if (result->operation == OperationResult::kInstallReward && result->result > 0) {
        Navigator::showPromptTip(fw::Director::getInstance()->getRunningScene(), 4,
                                 tidewick::kEventUpdateUserData);
    } else if (result->operation == OperationResult::kPurchase) {
        // Either popup may be absent. Closing does not clear the pointer here: each popup's
        // onClosed callback does that once the popup has been removed.
        if (dailyLuckyPopup) dailyLuckyPopup->close();
        if (campaignPopup) campaignPopup->close();
    }
}

void ChooseMissionScene::myKeyBackClicked(fw::KeyCode code, fw::Event*) {
    if (code == fw::KeyCode::Back) Navigator::openExitGame();
}

// --- Top bar ---------------------------------------------------------------------------

bool ChooseMissionScene::layoutsHoldWhatItNeeds() {
    return TopBar::layoutHoldsRequiredParts();
}

bool ChooseMissionScene::setUpTopBar() {
    topBar = TopBar::create(TopBar::Place::Map);
    // Checked before the bar is added, so a failed setup leaves nothing attached to the scene.
    if (!topBar->holdsRequiredParts()) return false;
    addChild(topBar);
    return true;
}

void ChooseMissionScene::wireButtons() {
    // The handlers share the signature of ordinary button callbacks, but the bar reports a press
    // without a sender. They are therefore called with null and must not use their argument.
    static constexpr struct {
        int tag;
        void (ChooseMissionScene::*handler)(fw::Ref*);
    } kButtons[] = {
        {kCampaignButton, &ChooseMissionScene::openCompaign},
        {kSettingsButton, &ChooseMissionScene::setting},
        {kEarnButton, &ChooseMissionScene::openEarn},
        {kPreviousButton, &ChooseMissionScene::Map_SwitchLeft},
        {kNextButton, &ChooseMissionScene::Map_SwitchRight},
    };
    for (const auto& [tag, handler] : kButtons)
        topBar->onPress(tag, [this, handler = handler] { (this->*handler)(nullptr); });
}

void ChooseMissionScene::startTopBarMotion() {
    if (fw::Node* glow = topBarChild(kEarnGlow)) {
        // 45 degrees in half a second makes a full turn every four seconds.
        glow->runAction(
            fw::RepeatForever::create(fw::RotateBy::create(kGlowTurnSeconds, kGlowTurnDegrees)));
    }
    for (int tag : {kPreviousButton, kNextButton}) {
        if (fw::Node* arrow = topBarChild(tag)) arrow->runAction(pulseForever());
    }
}

void ChooseMissionScene::updateUserData() {
    topBar->refresh();
}

fw::Node* ChooseMissionScene::topBarChild(int tag) const {
    // Can be null when the layout lacks the part, which is why callers that use the node directly
    // test it first.
    return topBar->part(tag);
}

// --- Timed checks, entry ---------------------------------------------------------------

void ChooseMissionScene::scheduleChecks() {
    // Both checks run at the same interval. The first keeps the campaign button and countdown
    // current, the second picks up an install award that was flagged elsewhere.
    schedule([this](float dt) { updateSpecialBonus(dt); }, kCheckInterval, kCampaignCheckKey);
    schedule([this](float dt) { WaitSendInstallAward(dt); }, kCheckInterval, kInstallAwardKey);
}

void ChooseMissionScene::offerGuideOrDailyLucky() {
    // The guide has priority: while it is at this step no lucky offer is drawn, so the two do not
    // compete for the screen.
    if (Navigator::checkGuide(kGuideStep, this)) return;
    // The remainder runs from 0 to 99, so a setting of 30 would accept 0 to 29, which is 30
    // openings in 100.
    if (lrand48() % 100 < kDailyLuckyPercent) dailyLucky();
}

void ChooseMissionScene::claimTouches() {
    auto* touches = fw::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Returning true claims the touch, and together with swallowing it keeps a touch on the map
    // from going on to whatever lies beneath.
    touches->onTouchBegan = [](fw::Touch*, fw::Event*) { return true; };
    dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    touchListener = touches;
}

void ChooseMissionScene::WaitSendInstallAward(float) {
    User* user = User::Instance();
    if (!user->installAwardPending) return;
    // Cleared before the result is sent, so that neither a listener nor the next tick can deliver
    // the same award twice.
    user->installAwardPending = false;
    sendInstallRewardResult();
}

void ChooseMissionScene::onEnterTransitionDidFinish() {
    fw::Layer::onEnterTransitionDidFinish();
    CFunctionalManager::getInstance()->playBackGround(kMusic);
    Navigator::announceLevelUps(this);
    // Read once, because both the entry checks and the choice of ad below depend on it.
    const bool fromLoading = User::Instance()->fromLoading;
    if (fromLoading) {
        // After loading, the install check runs after a delay and the marker stays where it is. On
        // a return from elsewhere the marker may walk on to a newly reached level instead.
        scheduleOnce([this](float) { checkInstallAwardAfterLoading(); }, kInstallCheckDelay,
                     kInstallAfterLoadingKey);
    } else {
        Map_CheckDotFinger();
    }
    // A due rating popup takes the place of the ad for this entry, so the player does not get
    // both.
    if (RatePopup::isDue(User::Instance()->level)) {
        showRate();
        return;
    }
    auto* host = CFunctionalManager::getInstance();
    if (fromLoading) {
        host->ShowAdvertiseWithDelay();
    } else {
        host->ShowAdvertise();
    }
}

void ChooseMissionScene::checkInstallAwardAfterLoading() {
    // This path asks the user record directly, while WaitSendInstallAward reacts to the pending
    // flag. Both end in the same pair of events.
    if (User::Instance()->CheckInstallAward()) sendInstallRewardResult();
}

// --- Pages -----------------------------------------------------------------------------

void ChooseMissionScene::MAP_Focus(int page) {
    if (page < 1 || page > kPageCount) return;
    // Must be set before the two refreshes, which read it instead of taking the page as an
    // argument. The dots are refreshed after Map_Create because they do not exist earlier.
    mapPage = page;
    Map_Create(page);
    Map_FreshArrowBtn();
    Map_FreshDotBtn();
}

void ChooseMissionScene::Map_Create(int page) {
    // The marker's page and dot are derived from the stored level, so a caller that moves the
    // marker has to store the new level before it rebuilds the page.
    const MapDotPlace marker = MapDotPlace::ofLevel(User::Instance()->fingerIndex);
    if (page < 1 || page > kPageCount) return;
    fw::Node* background = topBarChild(TopBar::kBackground);
    if (background == nullptr) return;
    // The old page goes before the new one is loaded, so its pictures can be released first. If
    // the new layout then fails to load, the background stays empty and pageNode is null.
    if (fw::Node* old = background->getChildByTag(kPageTag)) dropPage(background, old);
    const std::string file = "map_" + std::to_string(page) + ".csb";
    fw::ui::LayoutRoot* built = fw::ui::LayoutLoader::createNode(file);
    if (built == nullptr) return;
    pageNode = built;
    background->addChild(built, 0, kPageTag);
    if (fw::ui::LayoutTimeline* timeline = fw::ui::LayoutLoader::createTimeline(file)) {
        // The timeline has to be running on the page before it can be started; it plays from frame
        // 0 and loops.
        built->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
    }
    // The marker belongs to the top bar and not to the page, so it survives a page change and has
    // to be hidden on pages where it does not stand.
    setMarkerVisible(marker.page == page);
    // A dot tag of 0 stands for no marker on this page.
    wireDots(page, marker.page == page ? marker.dotTag : 0);
    MapDecorations::decorate(built);
}

// The old page goes with the pictures and frames only it used.
void ChooseMissionScene::dropPage(fw::Node* background, fw::Node* old) {
    background->removeChild(old, true);
    // Reset together with the removal so that dotContainer cannot hand out children of a page that
    // is gone.
    pageNode = nullptr;
    // Frames of sheets still in use stay, the map's own among them.
    fw::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    fw::TextureCache::getInstance()->removeUnusedTextures();
}

// Each dot enters by a press and carries its level; the marker stands on `markerDotTag`.
void ChooseMissionScene::wireDots(int page, int markerDotTag) {
    fw::Node* container = dotContainer();
    for (int tag = MapDotPlace::kFirstDotTag; container && tag <= MapDotPlace::kLastDotTag; ++tag) {
        // Tags without a button are skipped, so a page may have fewer dots than the tag range
        // allows.
        auto* dot = dynamic_cast<fw::ui::Button*>(container->getChildByTag(tag));
        if (dot == nullptr) continue;
        dot->addClickEventListener([this](fw::Ref* sender) { Map_ClickDot(sender); });
        if (tag == markerDotTag) placeMarkerOn(dot);
        labelDot(dot, MapDotPlace::levelOf(page, tag));
    }
}

void ChooseMissionScene::placeMarkerOn(fw::Node* dot) {
    const fw::Vec2 place = dot->getPosition() + kMarkerOffset;
    // The marker is two separate nodes, a button and a picture, which must be moved together here
    // and in Map_MoveDotFinger.
    for (int tag : {kMarkerButton, kMarkerPicture}) {
        if (fw::Node* part = topBarChild(tag)) part->setPosition(place);
    }
}

void ChooseMissionScene::setMarkerVisible(bool visible) {
    for (int tag : {kMarkerButton, kMarkerPicture}) {
        if (fw::Node* part = topBarChild(tag)) part->setVisible(visible);
    }
}

void ChooseMissionScene::labelDot(fw::Node* dot, int dotLevel) {
    // Dots are numbered from 1 within the page: the first tag gives k = 1 and label tag
    // kDotLabelTagBase + 1.
    const int k = dot->getTag() - MapDotPlace::kFirstDotTag + 1;
    const int labelTag = kDotLabelTagBase + k;
    // A dot that already has its label keeps it, so a repeated call does not stack a second one on
    // top.
    if (dot->getChildByTag(labelTag) != nullptr) return;
    fw::Label* label = fw::Label::createWithTTF(StringKit::itoa(dotLevel), kDotFont, kDotFontSize);
    label->setTextColor(fw::Color4B(255, 255, 255, 255));
    label->setPosition(k == 1 ? kFirstDotLabelPlace : kDotLabelPlace);
    label->setHorizontalAlignment(fw::TextHAlignment::CENTER);
    label->setVerticalAlignment(fw::TextVAlignment::TOP);
    // Starts with the unlocked colour; Map_FreshDotBtn then sets the right one for the player's
    // level.
    label->enableOutline(kUnlockedOutline, kOutlineWidth);
    dot->addChild(label, 0, labelTag);
}

fw::Node* ChooseMissionScene::dotContainer() const {
    return pageNode ? pageNode->getChildByTag(kDotContainerTag) : nullptr;
}

void ChooseMissionScene::Map_FreshArrowBtn() {
    // The first page has no previous arrow and the last page no next one.
    if (fw::Node* previous = topBarChild(kPreviousButton)) previous->setVisible(mapPage > 1);
    if (fw::Node* next = topBarChild(kNextButton)) next->setVisible(mapPage < kPageCount);
}

void ChooseMissionScene::Map_FreshDotBtn() {
    fw::Node* container = dotContainer();
    if (container == nullptr) return;
    const int level = User::Instance()->level;
    for (int tag = MapDotPlace::kFirstDotTag; tag <= MapDotPlace::kLastDotTag; ++tag) {
        auto* dot = dynamic_cast<fw::ui::Button*>(container->getChildByTag(tag));
        if (dot == nullptr) continue;
        // A dot is open from its own level on: at level 12 the dot for 12 can be pressed and the
        // dot for 13 cannot.
        const bool unlocked = level >= MapDotPlace::levelOf(mapPage, tag);
        dot->setEnabled(unlocked);
        // Has to match the tag that labelDot gave the label, or the outline would keep its
        // unlocked colour on a locked dot.
        const int labelTag = kDotLabelTagBase + tag - MapDotPlace::kFirstDotTag + 1;
        if (auto* label = dynamic_cast<fw::Label*>(dot->getChildByTag(labelTag)))
            label->enableOutline(unlocked ? kUnlockedOutline : kLockedOutline, kOutlineWidth);
    }
}

void ChooseMissionScene::Map_SwitchLeft(fw::Ref*) {
    GameSound::click();
    if (mapPage <= 1) return;
    // The page is stored in the user record as well as shown, so the choice lasts beyond this
    // scene object.
    User::Instance()->SetMapIndex(mapPage - 1);
    MAP_Focus(mapPage - 1);
}

void ChooseMissionScene::Map_SwitchRight(fw::Ref*) {
    GameSound::click();
    if (mapPage >= kPageCount) return;
    User::Instance()->SetMapIndex(mapPage + 1);
    MAP_Focus(mapPage + 1);
}

// --- Dots and the marker ---------------------------------------------------------------

fw::Vec2 ChooseMissionScene::Map_GetDotPosition(int dotTag) const {
    fw::Node* container = dotContainer();
    // Without a page or without that dot the result is a default vector, so callers should pass a
    // tag the current page has.
    fw::Node* dot = container ? container->getChildByTag(dotTag) : nullptr;
    return dot ? dot->getPosition() : fw::Vec2();
}

void ChooseMissionScene::Map_MoveDotFinger(int dotTag, bool enterAfter) {
    // One walk at a time. The flag stays set through the walk and the rest after it, and
    // Map_ClickDot ignores presses for the same span.
    if (markerMoving) return;
    const fw::Vec2 target = Map_GetDotPosition(dotTag) + kMarkerOffset;
    markerMoving = true;
    if (fw::Node* button = topBarChild(kMarkerButton)) {
        // The burst starts when the button arrives, not when it sets out.
        button->runAction(
            fw::Sequence::create(fw::MoveTo::create(kMarkerWalkSeconds, target),
                                 fw::CallFunc::create([button] { burstOn(button); })));
    }
    // The walk enters the chapter of the page it began on, even if the player turned the page
    // meanwhile.
    auto* arrive = fw::CallFunc::create([this, enterAfter, page = mapPage] {
        markerMoving = false;
        if (enterAfter) enterChapterOfPage(page);
    });
    if (fw::Node* picture = topBarChild(kMarkerPicture))
        picture->runAction(fw::MoveTo::create(kMarkerWalkSeconds, target));
    // The timing runs on the scene and not on a marker part, so the flag is cleared and the
    // chapter entered even if a part is missing from the layout.
    runAction(fw::Sequence::create(fw::DelayTime::create(kMarkerWalkSeconds),
                                   fw::DelayTime::create(kMarkerRestSeconds), arrive));
}

void ChooseMissionScene::burstOn(fw::Node* button) {
    fw::ParticleSystem* burst = fw::ParticleSystem::create(kMarkerParticles);
    burst->setTexture(fw::TextureCache::getInstance()->addImage(kMarkerParticleTexture));
    // The burst removes itself when it has finished; otherwise each walk would leave one more
    // child on the button.
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(kMarkerParticlePlace);
    button->addChild(burst);
}

void ChooseMissionScene::Map_ClickDot(fw::Ref* sender) {
    GameSound::click();
    auto* dot = dynamic_cast<fw::Node*>(sender);
    // A press during a walk is dropped, so it cannot change the stored level while the marker is
    // still on its way to another dot.
    if (markerMoving || dot == nullptr) return;
    const int level = MapDotPlace::levelOf(mapPage, dot->getTag());
    User* user = User::Instance();
    // The marker already stands on this dot, so there is nothing to store or animate.
    if (level == user->fingerIndex) {
        Map_Enter();
        return;
    }
    // Must be worked out before SetFingerIndex, since afterwards the stored level always lies on
    // the page being shown.
    const bool markerHere = MapDotPlace::ofLevel(user->fingerIndex).page == mapPage;
    user->SetFingerIndex(level);
    if (markerHere) {
        // The marker walks if it was visible on this page and enters when it arrives. Coming from
        // another page it has no visible path, so the chapter opens at once.
        Map_MoveDotFinger(dot->getTag(), true);
    } else {
        Map_Enter();
    }
}

void ChooseMissionScene::Map_Enter() {
    enterChapterOfPage(mapPage);
}

void ChooseMissionScene::enterChapterOfPage(int page) {
    auto& chapters = GameDataManager::getInstance()->chapterList;
    // Page 1 is entry 0 of the list. For page 0 the conversion would wrap to a huge number, but
    // the test below rejects a page under 1 before the index is used. An empty entry is rejected
    // too.
    const size_t index = static_cast<size_t>(page - 1);
    if (page < 1 || index >= chapters.size() || !chapters[index]) return;
    // Passes a plain pointer; the chapter list keeps ownership of the record.
    Navigator::showBet(chapters[index].get());
}

void ChooseMissionScene::Map_CheckDotFinger() {
    User* user = User::Instance();
    const int target = user->fingerTarget;
    // There is only something to do when the target is ahead of the marker: at level 5 a target of
    // 6 moves it, a target of 5 or less does not.
    if (user->fingerIndex >= target) return;
    // Resetting the target uses it up, so a later entry to the map does not repeat the move.
    user->fingerTarget = 1;
    const MapDotPlace place = MapDotPlace::ofLevel(target);
    if (mapPage < place.page) {
        // When the target lies on a later page there is no walk. Both indices are stored first,
        // because MAP_Focus rebuilds the page and places the marker from the stored level.
        user->SetFingerIndex(target);
        user->SetMapIndex(place.page);
        MAP_Focus(place.page);
        return;
    }
    user->SetFingerIndex(target);
    // The walk here only shows progress: passing false leaves the player on the map when the
    // marker arrives.
    Map_MoveDotFinger(place.dotTag, false);
}

// --- The map's own top bar buttons ------------------------------------------------------

void ChooseMissionScene::openCompaign(fw::Ref*) {
    GameSound::click();
    // A second press while the popup is open or still shrinking away opens nothing, because the
    // pointer is held until removal.
    if (campaignPopup) return;
    campaignPopup = CampaignPopup::open(this);
    // The callback drops the pointer once the popup is gone. Without it the button would stay
    // blocked and onDataBack could call close on a removed popup.
    if (campaignPopup) campaignPopup->setOnClosed([this] { campaignPopup = nullptr; });
}

void ChooseMissionScene::setting(fw::Ref*) {
    GameSound::click();
    SettingsPopup::open();
}

void ChooseMissionScene::openEarn(fw::Ref*) {
    GameSound::click();
    Navigator::openEarn();
}

// --- The map popups (campaign, daily lucky, rate) -------------------------------------

void ChooseMissionScene::updateSpecialBonus(float) {
    // The button and countdown are looked up again on each refresh, and the server time is read
    // fresh so that the countdown follows it.
    CampaignCycle::refreshOnMap(topBarChild(kCampaignButton), topBarChild(kCampaignCountdown),
                                GameDataManager::getInstance()->serverTime);
}

void ChooseMissionScene::dailyLucky() {
    // The same rule as for the campaign popup: one at a time, with the pointer cleared by the
    // callback after removal.
    if (dailyLuckyPopup) return;
    dailyLuckyPopup = DailyLuckyPopup::open(this);
    if (dailyLuckyPopup) dailyLuckyPopup->setOnClosed([this] { dailyLuckyPopup = nullptr; });
}

void ChooseMissionScene::showRate() {
    // No pointer is kept, so a purchase result does not close this popup as it does the two
    // offers.
    RatePopup::open(this);
}
