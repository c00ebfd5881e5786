// The screen on which a round is played: the cards and their daubs, the called ball, the round
// clock with its warnings, the bonus stars and pot, the power-up meter, the BINGO claims and
// their celebration, the end of the round with its one offer of more time, and the hand-over
// to the result screen. Every tap becomes an engine call; the engine keeps the round's state.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/base/Geometry.h"
#include "framework/base/RefPtr.h"
#include "framework/resources/ResourcePreload.h"
#include "framework/scene/Label.h"
#include "framework/scene/Layer.h"
#include "scenes/play/PowerUpMeter.h"

class BaseSprite;
namespace fw {
class EventListenerCustom;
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
        kPowerUpStatus = 439,
        kPowerUpButton = 440,
        kMeterHolder = 441,
        kTwoCardPanel = 442,
        kOneCardPanel = 471,
        kBallNumber = 501,
        kClockPicture = 1000,
        kStartCover = 1001,
        kBingoButton = 2,
        kCellLayer = 99999,
        kEffectLayer = 88888,
    };
    static constexpr const char* kLayout = "gamePlay.csb";
    static constexpr const char* kSheet = "play_game_scene.plist";
    static constexpr int kPenaltySeconds = 3;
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
    // Takes the penalty seconds off the round clock with its animation.
    void takePenalty();
    // Opens the offer of more time (once per round, after a time-out).
    void openTimeOffer();
    // The card place of `card` in the panel in use.
    fw::Node* cardPlace(int card) const;
    // The charge meter and button, drawn again after every card redraw.
    PowerUpMeter* powerUpMeter() const { return _meter.get(); }
    fw::Node* child(int tag) const;
    // The number text of a cell. Rendering a TrueType text is the costly part of a redraw, so
    // each cell's text is made once per round and moved into every new cell layer.
    fw::Label* numberLabel(int cellIndex);
    // Takes the card's number texts out of its cell layer before the layer is rebuilt.
    void detachNumberLabels(int card);

    // Round state of the screen.
    fw::ui::LayoutRoot* rootNode = nullptr;
    ChapterData* chapterData = nullptr;
    fw::Node* cardPanel = nullptr;
    int page = 1;
    int countDown = 3;
    bool timeOfferShown = false;
    bool roundStarted = false;
    bool dealing = false;
    bool marksHidden = false;
    bool coolingDown = false;
    bool starPrizePending = true;
    std::string themePicture;
    int lastSeconds = 0;
    std::array<unsigned int, 3> warningSounds{};
    int pageCount = 1;

private:
    void registerListeners();
    void waitForGuide();
    void wireButtons();
    void addClockPicture();
    void dealIn();
    void coverForCountDown();
    void showCountDownText();
    void finishCountDown();
    void playWarnings(int seconds, int previous);
    void roundOver();
    void popText(const std::string& text, float scale, float growSeconds, float wait,
                 std::function<void()> then);
    void showBallPicture();
    void showCardPanel();
    void showFirstStarTip();
    BaseSprite* clockPicture() const;
    void showClockWord(const std::string& frame);

    fw::RefPtr<PowerUpMeter> _meter;
    // The pictures the round may show later, decoded while the screen comes in.
    fw::RefPtr<fw::ResourcePreload> _preload;
    // Kept alive for the destructor, which clears the stars of a chapter whose timer ran out.
    fw::RefPtr<ChapterData> _chapter;
    fw::Node* _dealPicture = nullptr;
    fw::Vec2 _ballHome;
    std::array<fw::RefPtr<fw::Label>, GameDataManager::kMaxCards * GameDataManager::kCellsPerCard>
        _numberLabels;
};
