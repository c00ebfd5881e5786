// The guide's ways into the bet scene and the guided round (stand-ins until those scenes land).
#include "scenes/map/GuideLinks.h"

fw::Scene* GuideLinks::betScene(ChapterData*) {
    return nullptr;
}

fw::Scene* GuideLinks::playScene(ChapterData*) {
    return nullptr;
}
