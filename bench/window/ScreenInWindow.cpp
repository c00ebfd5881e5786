// The game in its window, as the window CPU script measures it: `map` runs the game as a player
// past the guide starts it (loading, then the map, left idle); `play` then opens a six-card round
// of chapter 1 and leaves it untouched. Any further arguments are the game's own options.
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/GameHost.h"
#include "engine/GameDataManager.h"
#include "framework/base/Director.h"
#include "framework/base/Scheduler.h"
#include "scenes/play/PlayGameScene.h"

namespace {

// Seconds after the start at which the round opens: the map has shown by then.
constexpr float kRoundAt = 6;
const int kTimerOwner = 0;

void openRoundLater() {
    fw::Director::getInstance()->getScheduler()->schedule(
        [](float) {
            GameDataManager* engine = GameDataManager::getInstance();
            ChapterData* chapter = engine->chapterList[0].get();
            engine->setChapterData(chapter);
            engine->setBet(1);
            engine->setBallNum(6);
            fw::Director::getInstance()->replaceScene(PlayGameScene::createScene(chapter));
        },
        &kTimerOwner, 0, 0, kRoundAt, false, "open round");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string screen = argc > 1 ? argv[1] : "";
    if (screen != "map" && screen != "play") {
        std::fprintf(stderr, "usage: tidewick_screen_in_window map|play [game options]\n");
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
    if (screen == "play") openRoundLater();
    return tidewick::host::GameHost(std::move(options)).run();
}
