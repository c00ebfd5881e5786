// The play screen's test fixture: the built assets and chapters, a dealt round on screen and
// the helpers that tap it.
#include "PlaySceneTest.h"

#include <algorithm>

#include "config/ChapterData.h"
#include "config/XmlParser.h"
#include "framework/base/Director.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/Scene.h"
#include "framework/ui/LayoutRoot.h"
#include "popups/PromptTip.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "scenes/map/GuideManager.h"
#include "scenes/play/CheckerDrawer.h"
#include "scenes/play/PlayGameScene.h"
#include "support/BuiltAssets.h"
#include "support/RecordedAudio.h"

namespace fwtest {

// Puts a real round on screen for the tests built on this fixture and turns card and cell numbers
// into taps. SetUp fills engine and chapter, then openRound or startRound fills play and
// playScene; the helpers that tap or search the screen dereference play, so they need an opened
// round. The scene owns the play layer, and playScene holds the scene, even after another one has
// taken over. TearDown lets go of it before the framework is torn down.
void PlaySceneTest::TearDown() {
    playScene = nullptr;
    FrameworkTest::TearDown();
}

void PlaySceneTest::SetUp() {
    FrameworkTest::SetUp();
    useBuiltAssets();
    // Has to come after useBuiltAssets, which provides the file, and before chapterList[0] is read
    // below.
    XmlParser::createWithFile("chapter.xml");
    // A player past the guide: the round starts without the guide's panels.
    User::Instance();
    User::guideIndex = GuideManager::kGuideOverIndex;
    engine = GameDataManager::getInstance();
    chapter = engine->chapterList[0];
    User::Instance()->guideIndex = GuideManager::kGuideOverIndex;  // a player past the guide
}

void PlaySceneTest::openRound(int cards) {
    engine->setChapterData(chapter);
    engine->setBet(1);
    engine->setBallNum(cards);
    fw::Scene* scene = fw::Scene::create();
    play = PlayGameScene::create();
    scene->addChild(play);
    play->setChapterData(chapter);
    // Holding the scene keeps its address from being reused, so the pointer comparison in
    // playScreenGone stays reliable after the results replace it.
    playScene = scene;
    runScene(scene);
}

void PlaySceneTest::startRound(int cards) {
    openRound(cards);
    stepSeconds(kUntilRoundStarts);
    // Sounds of the deal-in and the count-down are dropped, so timesPlayed counts from the start
    // of the round.
    clearRecordedAudioCalls();
}

BingoBall* PlaySceneTest::cell(int card, int position) const {
    // The cards lie one after another, 25 cells each: card 2, position 12 is index 62. The card
    // must be dealt and the position within 0 to 24.
    return engine->checkerBalls[card * 25 + position];
}

void PlaySceneTest::callNumberOf(int card, int position) {
    const BingoBall* target = cell(card, position);
    engine->currentBall = BingoBall::create(target->column, target->number);
}

void PlaySceneTest::markDaubed(int card, std::initializer_list<int> positions) {
    for (int position : positions) {
        cell(card, position)->isDaubed = true;
        cell(card, position)->isShown = true;
        cell(card, position)->isRewarded = true;
    }
}

void PlaySceneTest::tapCell(int card, int position) {
    fw::Node* place = play->cardPlace(card);
    // cellPosition is relative to the card's place, so converting it there makes the tap follow
    // the card wherever it stands.
    tap(place->convertToWorldSpace(CheckerDrawer::cellPosition(position)));
}

void PlaySceneTest::tapNext() {
    tapNode(play->child(PlayGameScene::kNextButton));
}

void PlaySceneTest::tapBingo(int card) {
    tapNode(play->cardPlace(card)->getChildByTag(PlayGameScene::kBingoButton));
}

int PlaySceneTest::remainingSeconds() const {
    return static_cast<int>(engine->getRemainingSeconds());
}

int PlaySceneTest::timesPlayed(const std::string& sound) const {
    const auto calls = recordedAudioCalls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const fw::AudioCall& c) {
        // Matches part of the file name, so a short name also counts longer ones that contain it.
        // The check for empty arguments must precede the access to the first.
        return c.operation == "playEffect" && !c.arguments.empty() &&
               c.arguments[0].find(sound) != std::string::npos;
    }));
}

PromptTip* PlaySceneTest::shownPrize() const {
    for (fw::Node* child : play->getChildren())
        if (auto* found = dynamic_cast<PromptTip*>(child)) return found;
    return nullptr;
}

void PlaySceneTest::closePrize() {
    PromptTip* shown = shownPrize();
    ASSERT_NE(shown, nullptr);
    tapNode(shown->getPromptNode()
                ->getChildByTag(PromptTip::kMessagePanel)
                ->getChildByTag(PromptTip::kCloseButton));
    // Gives the prompt time to shrink, so that shownPrize no longer finds it.
    stepSeconds(0.6);
}

bool PlaySceneTest::playScreenGone() const {
    fw::Scene* running = fw::Director::getInstance()->getRunningScene();
    // With no running scene at all the answer is false: another scene must have taken over.
    return running && running != playScene.get();
}

}  // namespace fwtest
