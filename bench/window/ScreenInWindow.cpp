// The game in its window, as the window CPU script measures it: `map` runs the game as a player
// past the guide starts it (loading, then the map, left idle); `play` then opens a six-card round
// of chapter 1 and leaves it untouched; `popup` pauses the map (every node's actions and timers)
// and opens the exit prompt over it, a screen where nothing moves once the prompt is in. Any
// further arguments are the game's own options.
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/GameHost.h"
#include "engine/GameDataManager.h"
#include "framework/base/Director.h"
#include "framework/base/Scheduler.h"
#include "framework/scene/Scene.h"
#include "scenes/play/PlayGameScene.h"
#include "shell/Navigator.h"

namespace {

// Seconds after the start at which the round or the popup opens: the map has shown by then.
constexpr float kOpenAt = 6;
const int kTimerOwner = 0;

void openRound() {
    GameDataManager* engine = GameDataManager::getInstance();
    ChapterData* chapter = engine->chapterList[0].get();
    engine->setChapterData(chapter);
    engine->setBet(1);
    engine->setBallNum(6);
    fw::Director::getInstance()->replaceScene(PlayGameScene::createScene(chapter));
}

void openPopupOverPausedMap() {
    std::vector<fw::Node*> nodes;
    fw::Node::collectInDrawOrder(fw::Director::getInstance()->getRunningScene(), nodes);
    for (fw::Node* node : nodes)
        node->pause();
    Navigator::openExitGame();
}

void openLater(void (*open)()) {
    fw::Director::getInstance()->getScheduler()->schedule([open](float) { open(); }, &kTimerOwner,
                                                          0, 0, kOpenAt, false, "open screen");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string screen = argc > 1 ? argv[1] : "";
    if (screen != "map" && screen != "play" && screen != "popup") {
        std::fprintf(stderr, "usage: tidewick_screen_in_window map|play|popup [game options]\n");
        return 2;
    }
    std::vector<std::string> arguments(argv + 2, argv + argc);
    arguments.insert(arguments.end(), {"--set", "guideIndex=8"});
    tidewick::host::HostOptions options;
    std::string error;
    if (!tidewick::host::CommandLine::parse(arguments, options, error)) {
        std::fprintf(stderr, "tidewick_screen_in_window: %s\n", error.c_str());
        return 2;
    }
    if (screen == "play") openLater(openRound);
    if (screen == "popup") openLater(openPopupOverPausedMap);
    return tidewick::host::GameHost(std::move(options)).run();
}
