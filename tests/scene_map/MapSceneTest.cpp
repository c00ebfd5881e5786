// The map scene fixture.
#include "MapSceneTest.h"

#include "config/ChapterData.h"
#include "config/XmlParser.h"
#include "framework/base/Director.h"
#include "framework/platform/SettingsStore.h"
#include "framework/resources/FileUtils.h"
#include "framework/scene/Scene.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "popups/PromptTip.h"
#include "profile/User.h"
#include "scenes/map/ChooseMissionScene.h"
#include "scenes/map/GuideManager.h"
#include "scenes/map/MapLinks.h"
#include "shell/CFunctionalManager.h"
#include "support/RecordedAudio.h"

namespace fwtest {
namespace {

ChooseMissionScene* findMap(fw::Node* node) {
    if (node == nullptr) return nullptr;
    if (auto* map = dynamic_cast<ChooseMissionScene*>(node)) return map;
    for (fw::Node* child : node->getChildren()) {
        if (ChooseMissionScene* found = findMap(child)) return found;
    }
    return nullptr;
}

}  // namespace

void MapSceneTest::SetUp() {
    FrameworkTest::SetUp();
    auto* files = fw::FileUtils::getInstance();
    files->setDefaultResourceRoot(std::string(TIDEWICK_BINARY_DIR) + "/res");
    for (const char* path : {"res/", "config/", "sound/"})
        files->addSearchPath(path, true);
    XmlParser::createWithFile("chapter.xml");
    fw::SettingsStore::getInstance()->setIntegerForKey("guideIndex", GuideManager::kStepCount);
    CFunctionalManager::getInstance()->connectToHost();
    fillLinks();
}

void MapSceneTest::TearDown() {
    _map = nullptr;
    for (const LogLine& line : log.warnings())
        ADD_FAILURE() << "warning: " << line.tag << ": " << line.message;
    MapLinks::slots() = MapLinks::Slots();
    ProfileHostServices::set(nullptr);
    FrameworkTest::TearDown();
}

void MapSceneTest::fillLinks() {
    MapLinks::Slots& slots = MapLinks::slots();
    slots.betScene = [this](ChapterData* chapter) {
        chaptersEntered.push_back(chapter);
        return fw::Scene::create();
    };
    auto record = [this](const char* name) {
        return [this, name](fw::Node*) { linksUsed.push_back(name); };
    };
    slots.exitGame = record("exitGame");
    slots.dailyLucky = record("dailyLucky");
    slots.rate = record("rate");
    slots.campaignCheck = record("campaignCheck");
    slots.headIcons = record("headIcons");
    slots.skinShop = record("skinShop");
    slots.earn = record("earn");
    slots.settings = record("settings");
    slots.campaign = record("campaign");
}

void MapSceneTest::openMap(int page) {
    fw::Director::getInstance()->replaceScene(ChooseMissionScene::createScene(page));
    stepFrames(1);
    stepSeconds(ChooseMissionScene::kTransitionSeconds + 0.05);
    _map = findMap(fw::Director::getInstance()->getRunningScene());
}

fw::Node* MapSceneTest::topBarNode(int tag) const {
    return _map && _map->getTopBar() ? _map->getTopBar()->getChildByTag(tag) : nullptr;
}

fw::Node* MapSceneTest::dot(int dotTag) const {
    fw::Node* page = _map ? _map->getPageNode() : nullptr;
    return findByTagPath(page, {ChooseMissionScene::kDotContainerTag, dotTag});
}

void MapSceneTest::press(fw::Node* node) {
    ASSERT_NE(node, nullptr);
    const fw::Rect box = node->getWorldBoundingBox();
    tap(fw::Vec2(box.getMidX(), box.getMidY()));
}

bool MapSceneTest::markerVisible() const {
    fw::Node* button = topBarNode(ChooseMissionScene::kMarkerButton);
    fw::Node* picture = topBarNode(ChooseMissionScene::kMarkerPicture);
    return button && picture && button->isVisible() && picture->isVisible();
}

fw::Vec2 MapSceneTest::markerPosition() const {
    fw::Node* picture = topBarNode(ChooseMissionScene::kMarkerPicture);
    return picture ? picture->getPosition() : fw::Vec2();
}

bool MapSceneTest::entered(int sid) const {
    for (ChapterData* chapter : chaptersEntered) {
        if (chapter->getSid() == sid) return true;
    }
    return false;
}

std::vector<std::string> MapSceneTest::promptTips() const {
    std::vector<std::string> shown;
    fw::Scene* running = fw::Director::getInstance()->getRunningScene();
    for (fw::Node* child : running ? running->getChildren() : std::vector<fw::Node*>()) {
        auto* tip = dynamic_cast<PromptTip*>(child);
        if (tip == nullptr) continue;
        auto* message = dynamic_cast<fw::ui::Text*>(
            findByTagPath(tip->getPromptNode(), {PromptTip::kMessagePanel, PromptTip::kMessage}));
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
