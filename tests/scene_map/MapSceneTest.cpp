// The map scene fixture.
#include "MapSceneTest.h"

#include "config/ChapterData.h"
#include "config/XmlParser.h"
#include "framework/base/Director.h"
#include "framework/platform/SettingsStore.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/Scene.h"
#include "framework/scene/TransitionScene.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "popups/PromptTip.h"
#include "profile/User.h"
#include "scenes/map/ChapterBetScene.h"
#include "scenes/map/ChooseMissionScene.h"
#include "scenes/map/DailyLuckyPopup.h"
#include "scenes/map/GuideManager.h"
#include "shell/CFunctionalManager.h"
#include "support/BuiltAssets.h"
#include "support/RecordedAudio.h"

namespace fwtest {
namespace {

// Brings up the game state the map needs, opens the map and looks up its nodes for the tests.
// openMap replaces the running scene, waits out the transition and keeps the map it finds in _map.
// The top bar, dot and marker helpers all start from _map, so they need an openMap first and give
// null, false or a zero vector without one. Chapter and prompt checks start from the director's
// running scene instead, since the map may have been replaced. TearDown turns logged warnings into
// test failures.
template <class T>
T* findLayer(fw::Node* node) {
    if (node == nullptr) return nullptr;
    if (auto* layer = dynamic_cast<T*>(node)) return layer;
    for (fw::Node* child : node->getChildren()) {
        if (T* found = findLayer<T>(child)) return found;
    }
    return nullptr;
}

}  // namespace

void MapSceneTest::SetUp() {
    FrameworkTest::SetUp();
    useBuiltAssets();
    XmlParser::createWithFile("chapter.xml");
    // A player who went through the guide and has rated the game already.
    fw::SettingsStore::getInstance()->setIntegerForKey("guideIndex", GuideManager::kStepCount);
    fw::SettingsStore::getInstance()->setBoolForKey("isShowRate", true);
    CFunctionalManager::getInstance()->connectToHost();
}

void MapSceneTest::TearDown() {
    // The held map is let go before the framework under it is torn down.
    _map = nullptr;
    // A test whose own checks all pass still fails if anything was warned about while it ran.
    for (const LogLine& line : log.warnings())
        ADD_FAILURE() << "warning: " << line.tag << ": " << line.message;
    ProfileHostServices::set(nullptr);
    FrameworkTest::TearDown();
}

void MapSceneTest::openMap(int page, bool keepOffer) {
    fw::Director::getInstance()->replaceScene(ChooseMissionScene::createScene(page));
    // The first frame lets the replacement take effect; the time after it, with a small margin,
    // carries the transition past its end. Until then the running scene may be the transition and
    // not the map's own scene.
    stepFrames(1);
    stepSeconds(ChooseMissionScene::kTransitionSeconds + 0.05);
    _map = findLayer<ChooseMissionScene>(fw::Director::getInstance()->getRunningScene());
    if (keepOffer || !_map) return;
    // The loop walks a copy, because removeFromParent changes the child list it would otherwise be
    // iterating.
    for (fw::Node* child : std::vector<fw::Node*>(_map->getChildren())) {
        if (dynamic_cast<DailyLuckyPopup*>(child)) child->removeFromParent();
    }
}

fw::Node* MapSceneTest::topBarNode(int tag) const {
    return _map && _map->getTopBar() ? _map->getTopBar()->part(tag) : nullptr;
}

fw::Node* MapSceneTest::dot(int dotTag) const {
    fw::Node* page = _map ? _map->getPageNode() : nullptr;
    return findByTagPath(page, {ChooseMissionScene::kDotContainerTag, dotTag});
}

void MapSceneTest::press(fw::Node* node) {
    // A failed assertion returns from this helper only, so the calling test goes on after it.
    ASSERT_NE(node, nullptr);
    // The tap needs a world position, while the node's own position is relative to its parent.
    const fw::Rect box = node->getWorldBoundingBox();
    tap(fw::Vec2(box.getMidX(), box.getMidY()));
}

bool MapSceneTest::markerVisible() const {
    fw::Node* button = topBarNode(ChooseMissionScene::kMarkerButton);
    fw::Node* picture = topBarNode(ChooseMissionScene::kMarkerPicture);
    // Button and picture are separate nodes, and a marker with just one of them showing counts as
    // hidden.
    return button && picture && button->isVisible() && picture->isVisible();
}

fw::Vec2 MapSceneTest::markerPosition() const {
    fw::Node* picture = topBarNode(ChooseMissionScene::kMarkerPicture);
    return picture ? picture->getPosition() : fw::Vec2();
}

int MapSceneTest::enteredChapter() {
    stepFrames(1);
    fw::Scene* running = fw::Director::getInstance()->getRunningScene();
    // During a transition the running scene is the transition itself, so the search starts at the
    // scene coming in.
    if (auto* transition = dynamic_cast<fw::TransitionScene*>(running))
        running = transition->getInScene();
    ChapterBetScene* bet = findLayer<ChapterBetScene>(running);
    return bet && bet->getChapter() ? bet->getChapter()->getSid() : 0;
}

fw::Node* MapSceneTest::runningScene() {
    return fw::Director::getInstance()->getRunningScene();
}

std::vector<std::string> MapSceneTest::promptTips() const {
    std::vector<std::string> shown;
    fw::Scene* running = fw::Director::getInstance()->getRunningScene();
    for (fw::Node* child : running ? running->getChildren() : std::vector<fw::Node*>()) {
        auto* tip = dynamic_cast<PromptTip*>(child);
        if (tip == nullptr) continue;
        auto* message = dynamic_cast<fw::ui::Text*>(
            findByTagPath(tip->getPromptNode(), {PromptTip::kMessagePanel, PromptTip::kMessage}));
        // A tip whose text node is not found is still listed, as "|event".
        shown.push_back((message ? message->getString() : "") + "|" + tip->getNoticeEvent());
    }
    return shown;
}

int MapSceneTest::effectsPlayed(const std::string& file) const {
    int count = 0;
    for (const fw::AudioCall& call : recordedAudioCalls()) {
        count +=
            call.operation == "playEffect" && !call.arguments.empty() && call.arguments[0] == file;
    }
    return count;
}

}  // namespace fwtest
