// The play screen's hand-over to the result screen at the end of a round.
#include "scenes/play/PlaySeams.h"

#include "framework/scene/Scene.h"
#include "scenes/result/ResultScene.h"

fw::Scene* PlaySeams::resultScene() {
    return ResultScene::createScene();
}
