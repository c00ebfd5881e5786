// SEAM: a stand-in for the result screen until it lands; the round then ends on an empty
// scene.
#include "scenes/play/PlaySeams.h"

#include "framework/scene/Scene.h"

fw::Scene* PlaySeams::resultScene() {
    return fw::Scene::create();
}
