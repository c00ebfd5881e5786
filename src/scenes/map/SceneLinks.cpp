// The map area's ways out to screens built elsewhere.
#include "scenes/map/SceneLinks.h"

#include "popups/HeadIconScene.h"
#include "popups/SkinShopping.h"
#include "scenes/map/GuideManager.h"

// SEAM: each empty body below becomes the call named in the header once its screen is on main.

fw::Scene* SceneLinks::mapScene(int) {
    return nullptr;
}

fw::Scene* SceneLinks::playScene(ChapterData*) {
    return nullptr;
}

void SceneLinks::openShop(fw::Node*, ShopTab) {}

void SceneLinks::openSkinShop(fw::Node* parent) {
    if (SkinShopping* shop = SkinShopping::create()) parent->addChild(shop);
}

void SceneLinks::openHeadIcons(fw::Node* parent) {
    if (HeadIconScene* icons = HeadIconScene::create()) parent->addChild(icons);
}

void SceneLinks::showPromptTip(fw::Node*, int, const char*) {}

bool SceneLinks::checkGuide(int step, fw::Node* screen) {
    return GuideManager::getInstance()->checkGuide(step, screen) == 1;
}
