// The result screen's ways out and the layers it opens (see the SEAM note in the header).
#include "scenes/result/ResultSceneLinks.h"

#include "framework/base/Log.h"
#include "framework/scene/Scene.h"

namespace {

constexpr const char* kLogTag = "ResultScene";

void notYet(const char* what) {
    fw::Log::info(kLogTag, std::string(what) + " is not in the game yet");
}

}  // namespace

fw::Scene* ResultSceneLinks::betScene(ChapterData* /*chapter*/) {
    notYet("the bet scene");
    return fw::Scene::create();
}

fw::Scene* ResultSceneLinks::mapScene(int /*sid*/) {
    notYet("the map");
    return fw::Scene::create();
}

void ResultSceneLinks::showLevelUpAni() {
    notYet("the level-up prompt");
}

void ResultSceneLinks::showPromptTip(fw::Node* /*parent*/, int /*type*/,
                                     const std::string& /*noticeEvent*/) {
    notYet("the prompt tip");
}

void ResultSceneLinks::openShop(fw::Node* /*parent*/, ShopTab /*tab*/) {
    notYet("the shop");
}

void ResultSceneLinks::openSkinShop(fw::Node* /*parent*/) {
    notYet("the skin shop");
}

void ResultSceneLinks::openHeadIcons(fw::Node* /*parent*/) {
    notYet("the head icon layer");
}
