// The screen between the map and a round: one chapter's background, jackpot, award tiers at the
// chosen bet and puzzle, with steppers for the bet and the number of cards. Play charges the
// round's chips and starts it; a player who cannot pay is sent to the shop instead. The info
// button shows the odds of the choice.
#pragma once

#include <string>

#include "framework/base/RefPtr.h"
#include "framework/scene/Layer.h"

class ChapterData;
class TopBar;

namespace fw {
class Action;
class EventCustom;
class EventListenerCustom;
class Scene;
namespace ui {
class LayoutRoot;
}
}  // namespace fw

class ChapterBetScene : public fw::Layer {
public:
    static constexpr int kMaxCards = 6;
    static constexpr float kRefreshSeconds = 0.1f;
    static constexpr float kFirstRefreshSeconds = 0.5f;
    static constexpr float kTransitionSeconds = 0.6f;
    static constexpr int kGuideStep = 2;

    // The scene for `chapter`, wrapped in the tiled fade; hand it to Director::replaceScene.
    static fw::Scene* createScene(ChapterData* chapter);
    static ChapterBetScene* create() { return fw::create<ChapterBetScene>(); }

    ChapterBetScene();
    ~ChapterBetScene() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    // Binds the chapter (one of the engine's working records, not owned) and starts the refresh.
    void setChapter(ChapterData* chapter);
    void updateContentNode();
    void updateUserData();
    void updateChapterData(float dt);

    // Button handlers.
    void addBets(fw::Ref* sender);
    void cutBets(fw::Ref* sender);
    void addCards(fw::Ref* sender);
    void cutCards(fw::Ref* sender);
    void beginGame(fw::Ref* sender);
    // The info button: the odds of the chosen chapter, bet and cards.
    void showOdds(fw::Ref* sender);
    void backChooseMission(fw::Ref* sender);

    TopBar* getTopBar() const { return topBar; }
    fw::Node* getBetPanel() const { return betPanel; }
    fw::Node* getPuzzleOverlay() const { return puzzleOverlay; }
    ChapterData* getChapter() const { return chapter; }
    int getBetIndex() const { return betIndex; }
    int getCardCount() const { return cardCount; }
    // The chips of one card at the chosen bet, and of the round.
    int chipsPerCard() const;
    int roundCost() const { return chipsPerCard() * cardCount; }

private:
    bool setUpTopBar();
    void setUpBetPanel();
    void showJackpotLayout(bool jackpot);
    void writeAwards(fw::Node* layout, const int (&tags)[8]);
    void writePuzzleCells(fw::Node* layout, int tag);
    void refreshSteppers();
    void refreshPuzzle();
    void pulseChanged(fw::Node* layout, const int (&awardTags)[8], int cellsTag);
    void pulse(fw::Node* label);
    void setText(fw::Node* parent, int tag, const std::string& text);

    TopBar* topBar = nullptr;
    fw::Node* betPanel = nullptr;
    fw::Node* puzzleOverlay = nullptr;
    ChapterData* chapter = nullptr;
    // Kept by name: the destructor frees its texture without reaching for the chapter record.
    std::string puzzlePicture;
    int betIndex = 1;
    int cardCount = 2;
    bool betChanged = false;
    bool cardsChanged = false;
    fw::RefPtr<fw::Action> pulseAction;
};
