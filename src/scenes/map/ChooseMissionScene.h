// The game's home screen: one of the seven map pages over the background, each page a stretch of
// the coast with ten numbered dots (player levels 1 to 70) and its animated decorations; the
// player's marker stands on a dot and walks to the next one after a level-up; an unlocked dot
// enters its page's chapter. Around the map: the shared top bar, settings, earn, the special
// bonus and the campaign button.
#pragma once

#include "framework/base/Event.h"
#include "framework/base/Geometry.h"
#include "framework/base/RefPtr.h"
#include "framework/scene/Layer.h"
#include "widgets/TopBar.h"

class CampaignPopup;
class DailyLuckyPopup;

namespace fw {
class EventCustom;
class EventListener;
class Scene;
namespace ui {
class LayoutRoot;
}
}  // namespace fw

class ChooseMissionScene : public fw::Layer {
public:
    static constexpr int kPageCount = 7;
    static constexpr int kPageTag = 501;
    static constexpr int kDotContainerTag = 800;
    static constexpr int kDotLabelTagBase = 700;
    static constexpr float kTransitionSeconds = 0.6f;
    static constexpr float kMarkerWalkSeconds = 1.0f;
    static constexpr float kMarkerRestSeconds = 1.12f;
    static constexpr float kInstallCheckDelay = 1.3f;
    static constexpr float kCheckInterval = 1.0f;
    static constexpr int kDailyLuckyPercent = 30;
    static constexpr int kGuideStep = 0;
    // The map's own parts of the top bar: the marker is the bar's head icon, walking the dots.
    static constexpr int kMarkerButton = TopBar::kHeadIconButton;
    static constexpr int kMarkerPicture = TopBar::kHeadIcon;
    static constexpr int kCampaignButton = 20;
    static constexpr int kSettingsButton = TopBar::kSettingsButton;
    static constexpr int kEarnGlow = 95;
    static constexpr int kCampaignCountdown = 412;
    static constexpr int kEarnButton = 97;
    static constexpr int kPreviousButton = 98;
    static constexpr int kNextButton = 99;

    // The marker stands this far right of and above its dot.
    static const fw::Vec2 kMarkerOffset;

    // The map opened on `page`, wrapped in the 0.6 s tiled fade; hand it to replaceScene.
    static fw::Scene* createScene(int page);
    static ChooseMissionScene* create() { return fw::create<ChooseMissionScene>(); }
    // Whether the map's top bar holds the parts the map needs (checked at start-up, before the
    // map itself is built); a lacking one is one warning naming the layout and the part.
    static bool layoutsHoldWhatItNeeds();

    ChooseMissionScene();
    ~ChooseMissionScene() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    // Pages.
    void MAP_Focus(int page);
    void Map_Create(int page);
    void Map_FreshArrowBtn();
    void Map_FreshDotBtn();
    void Map_SwitchLeft(fw::Ref* sender);
    void Map_SwitchRight(fw::Ref* sender);
    // Dots and the marker.
    fw::Vec2 Map_GetDotPosition(int dotTag) const;
    void Map_MoveDotFinger(int dotTag, bool enterAfter);
    void Map_ClickDot(fw::Ref* dot);
    void Map_Enter();
    void Map_CheckDotFinger();

    void updateUserData();
    void myKeyBackClicked(fw::KeyCode code, fw::Event* event);
    void WaitSendInstallAward(float dt);

    // The map's own top bar buttons (the shop shortcuts are the bar's).
    void openCompaign(fw::Ref* sender);
    void setting(fw::Ref* sender);
    void openEarn(fw::Ref* sender);

    // The campaign check (every second and on "updateSpecialBonus") and the map's own popups.
    void updateSpecialBonus(float dt);
    void dailyLucky();
    void showRate();

    TopBar* getTopBar() const { return topBar; }
    fw::Node* getPageNode() const { return pageNode; }
    int getMapPage() const { return mapPage; }
    bool isMarkerMoving() const { return markerMoving; }

private:
    void listenToEvents();
    void listenTo(const char* eventName, void (ChooseMissionScene::*handler)(fw::EventCustom*));
    bool setUpTopBar();
    void wireButtons();
    void startTopBarMotion();
    void scheduleChecks();
    void offerGuideOrDailyLucky();
    void claimTouches();
    void onCampaignEvent(fw::EventCustom* event);
    void onForegroundEvent(fw::EventCustom* event);
    void onDataBack(fw::EventCustom* event);
    void sendInstallAward();
    void checkInstallAwardAfterLoading();

    void enterChapterOfPage(int page);
    void dropPage(fw::Node* background, fw::Node* old);
    void wireDots(int page, int markerDotTag);
    static void burstOn(fw::Node* button);
    void placeMarkerOn(fw::Node* dot);
    void labelDot(fw::Node* dot, int dotLevel);
    void setMarkerVisible(bool visible);
    fw::Node* dotContainer() const;
    fw::Node* topBarChild(int tag) const;

    TopBar* topBar = nullptr;
    fw::Node* pageNode = nullptr;
    int mapPage = 1;
    bool markerMoving = false;
    // The open popups, forgotten when they close.
    fw::RefPtr<DailyLuckyPopup> dailyLuckyPopup;
    fw::RefPtr<CampaignPopup> campaignPopup;
    fw::RefPtr<fw::EventListener> keyboardListener;
    fw::RefPtr<fw::EventListener> touchListener;
};
