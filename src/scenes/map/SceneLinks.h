// The map area's ways out to screens built elsewhere: the map itself, the play scene, the shop,
// the skin shop, the head icons, the prompt tip and the guide. The bet and loading scenes reach
// them only through here.
#pragma once

class ChapterData;

namespace fw {
class Node;
class Scene;
}  // namespace fw

class SceneLinks {
public:
    enum class ShopTab { Chips, Props, Coins };

    // The map opened on `page`, wrapped in its entering transition.
    static fw::Scene* mapScene(int page);
    // The round of `chapter`, wrapped in its entering transition.
    static fw::Scene* playScene(ChapterData* chapter);
    // Adds a shop opened on `tab` over `parent`.
    static void openShop(fw::Node* parent, ShopTab tab);
    // Adds the skin shop over `parent`.
    static void openSkinShop(fw::Node* parent);
    // Adds the head icon chooser over `parent`.
    static void openHeadIcons(fw::Node* parent);
    // Adds a prompt tip of `type` with no text that dispatches `noticeEvent` when it closes.
    static void showPromptTip(fw::Node* parent, int type, const char* noticeEvent);
    // True when the guide shows `step` over `screen`.
    static bool checkGuide(int step, fw::Node* screen);
};
