// The result screen after every round: it turns the round's tallies into the payout, credits the
// profile, shows every number and plays the payout one kind after the other (chips, coins,
// experience, each box, each puzzle piece, the completed puzzle, the level-ups), and leads back
// to the chapter's bet scene or to the map, settling on the way out whatever it has not shown.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ResultAwards.h"
#include "framework/base/RefPtr.h"
#include "framework/scene/Layer.h"
#include "framework/ui/TextFont.h"

class ChapterData;
class TopBar;
class GameDataManager;
namespace fw {
class EventCustom;
class Scene;
class SceneInPieces;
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
    // The same screen built a piece a frame, while the round's end still shows: the top bar,
    // the panel with its puzzle board, then its texts drawn a few at a time. The payout is
    // settled, and its tallies start counting, only when the scene is handed over to be shown.
    static std::unique_ptr<fw::SceneInPieces> createInPieces();
    // The picture files the screen of this chapter's results decodes, to decode them ahead.
    static std::vector<std::string> pictures(const ChapterData* chapter);
    // The layer alone, built and settled at once.
    static ResultScene* create();
    // The bare layer: the pieces build the rest.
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
    // The pieces the screen is built in, in order; each returns true when it is done.
    using Piece = bool (ResultScene::*)();
    static const Piece kPieces[];
    // The pieces of `layer` as steps of a screen built in pieces (holding the layer).
    static std::vector<std::function<bool()>> piecesOf(const fw::RefPtr<ResultScene>& layer);
    bool openFonts();
    bool addSheet();
    bool buildTopBar();
    bool buildPanel();
    bool buildPuzzleBoard();
    bool prepareTexts();
    // What the screen does as it is shown: the host's caches, the listeners, the payout settled
    // and counted, the timeline.
    void begin();

    // Set-up.
    void registerListeners();
    void fillPanelLabels();
    void fillPayoutLabels();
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

    // The fonts the screen's layouts open, listed by the first font piece and opened one a
    // piece, last first.
    std::optional<std::vector<fw::ui::TextFont>> _fontsToOpen;
    // The labels drawn ahead so far, in draw order.
    size_t _textsPrepared = 0;
    // Set once an exit was taken: animations still under way then pay nothing more.
    bool _leaving = false;
    // The prize of the box on screen, drawn and not yet paid.
    std::optional<ResultAwards::BoxPrize> _boxOnScreen;
};
