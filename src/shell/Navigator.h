// The one way between screens: it creates the map, bet, play and result scenes and replaces the
// running scene with them, and it opens the screens laid over a scene (shops, prompts, the guide).
// Screens call it instead of including each other; only its .cpp knows the scene classes.
#pragma once

#include <memory>

class ChapterData;

namespace fw {
class Node;
class ResourcePreload;
class Scene;
class SceneInPieces;
}  // namespace fw

class Navigator {
public:
    enum class ShopTab { Chips, Props, Coins };

    // The map opened on `page` and the bet scene of `chapter`, each wrapped in its entering
    // transition, for a caller that builds the next screen ahead of showing it.
    static fw::Scene* mapScene(int page);
    // False (with a warning naming the layout and node) when the map's layouts lack what it needs.
    static bool mapCanBeBuilt();
    static fw::Scene* betScene(ChapterData* chapter);
    // Replaces the running scene with `scene` at the next frame; nullptr does nothing.
    static void show(fw::Scene* scene);
    static void showMap(int page);
    static void showBet(ChapterData* chapter);
    static void showPlay(ChapterData* chapter);
    static void showResult();
    // The result screen built a piece a frame from the next step on (what the screens before
    // left unused let go first), for the play screen to build it while the round's end shows
    // and show what finish() hands over.
    static std::unique_ptr<fw::SceneInPieces> resultInPieces();
    // The result screen's pictures of this chapter, decoding on workers from now on (the
    // textures of the large ones made now); the result screen finds them while the preload
    // lives.
    static fw::ResourcePreload* preloadResult(const ChapterData* chapter);

    // Adds a shop opened on `tab` over `parent`, at `zOrder`.
    static void openShop(fw::Node* parent, ShopTab tab, int zOrder = 0);
    static void openSkinShop(fw::Node* parent);
    static void openHeadIcons(fw::Node* parent);
    // Adds a prompt tip of `type` with no text over `parent`, at `zOrder`; it dispatches
    // `noticeEvent` when it closes. False when no prompt could be shown.
    static bool showPromptTip(fw::Node* parent, int type, const char* noticeEvent, int zOrder = 0);
    // The exit prompt and the earn prompt, each over the running scene.
    static void openExitGame();
    static void openEarn();
    // The prompt for the oldest level-up not yet announced, over the running scene.
    static void showLevelUps();
    // The same over `screen` as it comes up, when level-ups are waiting to be paid.
    static void announceLevelUps(fw::Node* screen);
    // True when the guide shows `step` over `screen`.
    static bool checkGuide(int step, fw::Node* screen);
};
