// The map area's ways out to screens built elsewhere.
#include "scenes/map/SceneLinks.h"

// SEAM: each body below becomes the call named in the header once its screen is on main.

fw::Scene* SceneLinks::mapScene(int) {
    return nullptr;
}

fw::Scene* SceneLinks::playScene(ChapterData*) {
    return nullptr;
}

void SceneLinks::openShop(fw::Node*, ShopTab) {}

void SceneLinks::openSkinShop(fw::Node*) {}

void SceneLinks::openHeadIcons(fw::Node*) {}

void SceneLinks::showPromptTip(fw::Node*, int, const char*) {}

bool SceneLinks::checkGuide(int, fw::Node*) {
    return false;
}
