// The result screen after every round: it turns the round's tallies into the payout, credits the
// profile, shows every number and plays the payout one kind after the other (chips, coins,
// experience, each box, each puzzle piece, the completed puzzle, the level-ups), and leads back
// to the chapter's bet scene or to the map, settling on the way out whatever it has not shown.
#pragma once

#include <optional>
#include <string>

#include "engine/ResultAwards.h"
#include "framework/scene/Layer.h"

class ChapterData;
class TopBar;
class GameDataManager;
namespace fw {
class EventCustom;
class Scene;
class Sprite;
}  // namespace fw

class ResultScene : public fw::Layer {
public:
    static constexpr float kTransitionSeconds = 0.6f;
    static constexpr const char* kSheet = "result_scene.plist";
    // What the chips and the coins phases move: defined with the two phases' table.
    struct CurrencyPhase;

    // The result layer in a grid node in a new scene, behind the tiled fade from the top right.
    static fw::Scene* createScene();
    // The picture files the screen of this chapter's results decodes, to decode them ahead.
    static std::vector<std::string> pictures(const ChapterData* chapter);
    static ResultScene* create() { return fw::create<ResultScene>(); }
    bool init() override;
    ~ResultScene() override;

    void flushAward();
    void updateUserData();
    void backChapterBetScene(fw::Ref* sender);
    void backMainScene(fw::Ref* sender);

    // The payout animations, in the timeline's order.
    void showChipsAni();
    void showCoinsAni();
    void showXpAni();
    void showBoxAni();
    void showPuzzlesAni();
    void flushPuzzle(float unused);
    void tipsCallBack();

    TopBar* topBar = nullptr;
    fw::Node* resultPanel = nullptr;
    fw::Node* puzzleBoard = nullptr;
    bool rewardsSettled = false;

private:
    // Set-up.
    void registerListeners();
    void setUpTopBar();
    void setUpResultPanel();
    void setUpPuzzleBoard();
    void fillPanelLabels();
    void startTimeline();

    // Animations.
    void showCurrencyAni(ResultAwards::Tally tally, const CurrencyPhase& phase, int total);
    void openBox(fw::Sprite* box, ResultAwards::BoxPrize prize);
    void payBox(fw::Node* amount, ResultAwards::BoxPrize prize);
    void showCollectedPieces();
    void finishRewards(float levelUpDelay);
    void runNow(void (ResultScene::*step)());

    // Events and exits.
    void leave(fw::Scene* next);

    fw::Node* topBarNode(int tag) const;
    fw::Node* panelNode(int tag) const;
    // A design-screen point in the space of `parent` (its origin's screen position subtracted).
    static fw::Vec2 screenPointIn(fw::Node* parent, fw::Vec2 screenPoint);
    GameDataManager& engine() const;
    ChapterData* chapter() const;

    // Set once an exit was taken: animations still under way then pay nothing more.
    bool _leaving = false;
    // The prize of the box on screen, drawn and not yet paid.
    std::optional<ResultAwards::BoxPrize> _boxOnScreen;
};
