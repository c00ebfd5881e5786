// SEAM: stand-ins for the shop and the prize prompt until they land; the result screen.
#include "scenes/play/PlaySeams.h"

#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/Log.h"
#include "framework/scene/Scene.h"
#include "scenes/result/ResultScene.h"

void PlaySeams::openShop(ShopTab) {
    fw::Log::info("PlayGameScene", "shop not in this build");
}

void PlaySeams::showPromptTip(int, const std::string& noticeEvent, const std::string&) {
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(noticeEvent);
}

fw::Scene* PlaySeams::resultScene() {
    return ResultScene::createScene();
}
