// A run without a window.
#include "HeadlessRun.h"

#include <cstdio>

#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/View.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"

namespace tidewick {
namespace {

// 2026-01-01 00:00:00 UTC.
constexpr int64_t kStartMicros = 1767225600LL * 1000000;
constexpr int kWidth = 1334;
constexpr int kHeight = 750;

}  // namespace

int HeadlessRun::shoot(const std::function<fw::Scene*()>& makeScene, const std::string& shotFile) {
    // The clock goes virtual before the renderer and the scene are made, so time read while they
    // are built already starts from the fixed date.
    fw::Clock::useVirtual(kStartMicros);
    if (!prepare()) return 1;
    fw::Director* director = fw::Director::getInstance();
    director->runWithScene(makeScene());
    // The cast drops the fraction of a microsecond: an interval of 1/60 s becomes 16666, so 60
    // frames advance the clock by 999960 microseconds.
    const int64_t frameMicros = static_cast<int64_t>(director->getAnimationInterval() * 1e6);
    for (int frame = 0; frame < kFramesBeforeShot; ++frame) {
        // The clock moves before the loop runs, because nothing else advances virtual time here
        // and the frame must see its step as elapsed.
        fw::Clock::advanceMicros(frameMicros);
        director->mainLoop();
    }
    return writeShot(shotFile) ? 0 : 1;
}

bool HeadlessRun::prepare() {
    fw::RendererOptions options;
    options.designSize = fw::Size(kWidth, kHeight);
    options.pixelWidth = kWidth;
    options.pixelHeight = kHeight;
    auto renderer = fw::Renderer::create("software", options);
    if (!renderer) return false;
    fw::Renderer::install(std::move(renderer));
    fw::SceneRenderer::install();
    fw::View* view = fw::View::create("Tidewick Bingo", fw::Size(kWidth, kHeight));
    // Design size and pixel size are equal, so one design unit is one pixel of the shot and
    // ExactFit stretches nothing.
    view->setDesignResolutionSize(kWidth, kHeight, fw::ResolutionPolicy::ExactFit);
    fw::Director::getInstance()->setView(view);
    return true;
}

bool HeadlessRun::writeShot(const std::string& shotFile) {
    fw::Image shot;
    // A failed capture skips the save, and both failures end in the same message and false, which
    // shoot() turns into exit code 1.
    if (fw::Renderer::current().capture(shot) && shot.savePng(shotFile)) return true;
    std::fprintf(stderr, "tidewick: cannot write the shot %s\n", shotFile.c_str());
    return false;
}

}  // namespace tidewick
