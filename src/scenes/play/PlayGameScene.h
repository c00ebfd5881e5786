// The screen on which a round is played: the cards and their daubs, the called ball, the round
// clock with its warnings, the bonus stars and pot, the power-up meter, the BINGO claims and
// their celebration, the end of the round with its one offer of more time, and the hand-over
// to the result screen. Every tap becomes an engine call; the engine keeps the round's state.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "config/ChapterData.h"
#include "engine/ClockHold.h"
#include "engine/RoundOutcomes.h"
#include "framework/base/Geometry.h"
#include "framework/base/RefPtr.h"
#include "framework/resources/ResourcePreload.h"
#include "framework/scene/Layer.h"
#include "framework/scene/SceneInPieces.h"
#include "scenes/play/CellNumberLabels.h"
#include "scenes/play/CheckerDrawer.h"
#include "scenes/play/PowerUpMeter.h"

class BaseSprite;
namespace fw {
class Node;
class Ref;
class Scene;
namespace ui {
class LayoutRoot;
}
}  // namespace fw

class PlayGameScene : public fw::Layer {
public:
    // Layout tags of "gamePlay.csb" (children of the root).
    enum Tag {
        kPageText = 73,
        kPageButton = 104,
        kClockText = 139,
        kBackground = 409,
        kLeaveButton = 411,
        kBallSprite = 413,
        kBallDecoration = 414,
        kNextButton = 416,
        kStarBar = 418,
        kBonusTimer = 432,
        kBonusPot = 433,
        kBonusTimerFrame = 434,
        kBonusTimerIcon = 435,
        kPowerUpStatus = 439,
        kPowerUpButton = 440,
        kMeterHolder = 441,
        kTwoCardPanel = 442,
        kOneCardPanel = 471,
        kBallNumber = 501,
        kClockPicture = 1000,
        kStartCover = 1001,
        kBingoButton = CheckerDrawer::kBingoButton,
        kCellLayer = CheckerDrawer::kCellLayer,
        kEffectLayer = CheckerDrawer::kEffectLayer,
    };
    static constexpr const char* kLayout = "gamePlay.csb";
    static constexpr const char* kSheet = "play_game_scene.plist";
    // The guide's step shown over the play screen.
    static constexpr int kGuideStep = 4;

    // The play scene in a grid node, wrapped in the 0.6 s tiled fade for replaceScene.
    static fw::Scene* createScene(ChapterData* chapter);
    static PlayGameScene* create() { return fw::create<PlayGameScene>(); }
    bool init() override;
    ~PlayGameScene() override;

    void setChapterData(ChapterData* chapter);
    void startPlayGame();
    void startGame(float dt);
    void createCountDownShow(float dt);
    void DoGameLogic();
    void readyGo();
    void nextBall(fw::Ref* sender);
    void updateBingoBall();
    void clickBall(fw::Ref* item);
    void pageDown(fw::Ref* sender);
    void pageUp(fw::Ref* sender);
    void showResult(fw::Ref* sender);

    // Card drawing and claims.
    void updateCheckerBorder(int card);
    void updateCheckerBorder();
    void claimBingo(int card);
    void showBingo(int card);

    // Clock and bonus presentation.
    void PlayTimeCutAnim();
    void PlayTimeAddAnim(int seconds);
    void flushBonusStar();
    void flushBonus(float dt);
    void tipsCallBack();
    // Read by the tests and the scripted player.
    fw::Node* child(int tag) const;
    // The card place of `card` in the panel in use.
    fw::Node* cardPlace(int card) const;
    fw::ui::LayoutRoot* layoutRoot() const { return _root; }
    int shownPage() const { return _page; }
    bool hasRoundStarted() const { return _roundStarted; }
    bool areMarksHidden() const { return _marksHidden; }
    bool isCoolingDown() const { return _meter && _meter->isCoolingDown(); }
    bool isStarPrizePending() const { return _starPrizePending; }
    bool wasTimeOfferShown() const { return _timeOfferShown; }

private:
    void registerListeners();
    void waitForGuide();
    void wireButtons();
    void wireKeys();
    void addClockPicture();
    void dealIn();
    void prepareNumbers();
    void coverForCountDown();
    void showCountDownText();
    void finishCountDown();
    void playWarnings(int seconds, int previous);
    void roundOver();
    void buildResultAhead();
    // Shows the result screen, finishing what was built of it ahead.
    void handOverToResult();
    void popText(const std::string& text, float scale, float growSeconds, float wait,
                 std::function<void()> then);
    void showBallPicture();
    void showCardPanel();
    void openTimeOffer();
    void openStarPrize();
    void showFirstStarTip();
    void openBonusOver();
    MarkShowing markShowing() const;
    CardStage cardStage(fw::Node* place, int card);
    BaseSprite* clockPicture() const;
    void showClockWord(const std::string& frame);

    fw::ui::LayoutRoot* _root = nullptr;
    // The pictures the round may show later, decoded while the screen comes in.
    fw::RefPtr<fw::ResourcePreload> _preload;
    // The result screen's pictures, decoding from the deal-in on, so that the screen that
    // follows the round is built without decoding.
    fw::RefPtr<fw::ResourcePreload> _resultPreload;
    // The result screen, built a piece a frame from the round's end until it is shown.
    std::unique_ptr<fw::SceneInPieces> _resultAhead;
    static constexpr const char* kBuildResultKey = "buildResult";
    fw::RefPtr<ChapterData> _chapter;
    fw::Node* _cardPanel = nullptr;
    // Where the two-card panel has its left card, moved to the centre for a lone last card.
    float _pairLeftX = 0;
    int _page = 1;
    int _countDown = 3;
    bool _timeOfferShown = false;
    bool _roundStarted = false;
    bool _dealing = false;
    bool _marksHidden = false;
    bool _starPrizePending = true;
    std::string _themePicture;
    int _lastSeconds = 0;
    std::array<unsigned int, 3> _warningSounds{};
    int _pageCount = 1;

    fw::RefPtr<PowerUpMeter> _meter;
    CellNumberLabels _numbers;
    int _numbersPrepared = 0;
    ClockHold _countDownHold;
    ClockHold _starPrizeHold;
    fw::Node* _dealPicture = nullptr;
    fw::Vec2 _ballHome;
};
