// The game's application delegate: the start-up sequence (view, frame rate, design size,
// search paths, configuration file, first scene), and what going to the background and coming
// back to the foreground do to the engine, the frame loop, the sounds and the scenes.
#pragma once

#include "framework/base/Application.h"

namespace fw {
class Scene;
}

class AppDelegate : public fw::Application {
public:
    static constexpr float kDesignWidth = 1334;
    static constexpr float kDesignHeight = 750;
    static constexpr const char* kViewName = "bingo";
    static constexpr const char* kConfigurationFile = "chapter.xml";

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    static void setUpView();
    static void addSearchPaths();
    static fw::Scene* createFirstScene();
};
