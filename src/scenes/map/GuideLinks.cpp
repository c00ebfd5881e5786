// The guide's ways into the bet scene (a stand-in until that scene lands) and the guided round.
#include "scenes/map/GuideLinks.h"

#include "scenes/play/PlayGameScene.h"

fw::Scene* GuideLinks::betScene(ChapterData*) {
    return nullptr;
}

fw::Scene* GuideLinks::playScene(ChapterData* chapter) {
    return PlayGameScene::createScene(chapter);
}
