// The desktop window and its frame loop.
#include "DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "framework/base/Director.h"
#include "framework/base/Log.h"
#include "framework/base/View.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/resources/FileUtils.h"
#include "shell/GameVersion.h"

namespace tidewick {
namespace {

// Room left around the window for the desktop's panels and the window frame.
constexpr float kScreenShare = 0.9f;

// Multiplies before dividing so that the integer division keeps the fraction of a second: 1500
// ticks at 1000 per second give 1500000, where dividing first would give one whole second.
uint64_t nowMicros() {
    return SDL_GetPerformanceCounter() * 1000000 / SDL_GetPerformanceFrequency();
}

}  // namespace

// Undoes open() in reverse: the renderer draws into the window, so it goes first, and the gamepads
// are closed while their subsystem still runs. The flags and the null check let this clean up
// after an open() that stopped halfway.
DesktopWindow::~DesktopWindow() {
    fw::Renderer::uninstall();
    if (_window != nullptr) SDL_DestroyWindow(_window);
    _input.closeGamepads();
    if (_gamepadsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

fw::Size DesktopWindow::fittedSize(const fw::Size& usable) {
    // The tighter axis decides, and 1.0 caps the scale. A usable area of 1280 x 720 gives 1152 /
    // 1334 = 0.8636 and 648 / 750 = 0.864, so the window becomes 1152 x 648.
    const float scale = std::min({1.0f, usable.width * kScreenShare / kDesignSize.width,
                                  usable.height * kScreenShare / kDesignSize.height});
    return fw::Size(std::round(kDesignSize.width * scale), std::round(kDesignSize.height * scale));
}

bool DesktopWindow::open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fw::Log::warning("desktop", std::string("SDL_Init: ") + SDL_GetError());
        return false;
    }
    // Set as soon as SDL is up, so the destructor shuts it down even if a later step fails.
    _sdlStarted = true;
    // Gamepads are welcome but not needed: without them the keyboard and the mouse play.
    _gamepadsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_gamepadsStarted) fw::Log::info("desktop", std::string("no gamepads: ") + SDL_GetError());
    // Holds the design size beforehand, so a bounds query that fills nothing in still leaves a
    // size to fit: 90 % of it, 1201 x 675.
    SDL_Rect usable{0, 0, static_cast<int>(kDesignSize.width),
                    static_cast<int>(kDesignSize.height)};
    SDL_GetDisplayUsableBounds(0, &usable);
    const fw::Size size = fittedSize(fw::Size(usable.w, usable.h));
    _window = SDL_CreateWindow(title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        fw::Log::warning("desktop", std::string("SDL_CreateWindow: ") + SDL_GetError());
        return false;
    }
    showIcon();
    return startDrawing(size);
}

std::string DesktopWindow::title() {
    return std::string("Tidewick Bingo ") + gameVersion();
}

void DesktopWindow::showIcon() {
    fw::Image icon;
    const std::string path = fw::FileUtils::getInstance()->fullPathForFilename(kIconFile);
    if (path.empty()) {
        fw::Log::warning("desktop", std::string("no window icon: ") + kIconFile + " is missing");
        return;
    }
    if (!icon.loadFile(path)) return;
    // The surface borrows the icon's pixels instead of copying them, so `icon` must outlive it.
    // Rows are tightly packed at four bytes a pixel: 512 bytes for a picture 128 wide.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.data(), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    // SDL keeps its own copy of the icon, which is why the surface can be freed straight away.
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

bool DesktopWindow::startDrawing(const fw::Size& windowSize) {
    fw::RendererOptions options;
    options.designSize = kDesignSize;
    options.nativeWindow = _window;
    auto renderer = fw::Renderer::create("sdl", options);
    if (!renderer) return false;
    fw::Renderer::install(std::move(renderer));
    fw::SceneRenderer::install();
    fw::View* view = fw::View::create(title(), windowSize);
    view->setDesignResolutionSize(kDesignSize.width, kDesignSize.height,
                                  fw::ResolutionPolicy::ExactFit);
    fw::Director::getInstance()->setView(view);
    return true;
}

void DesktopWindow::run(fw::Scene* firstScene) {
    fw::Director* director = fw::Director::getInstance();
    director->runWithScene(firstScene);
    _running = true;
    // The first frame is due at once.
    uint64_t due = nowMicros();
    while (_running) {
        waitUntil(due);
        // The wait may have handled a close, and no frame should run after that.
        if (!_running) break;
        if (!_frameStep) {
            director->mainLoop();
        } else if (!_frameStep()) {
            break;
        }
        // Read again after each frame, so a changed animation interval takes effect from the next
        // one.
        const auto interval = static_cast<uint64_t>(director->getAnimationInterval() * 1e6);
        // Counts from the last due time, not from now, so small delays don't add up: a frame that
        // ends slightly late shortens the next wait.
        due += interval;
        // After a stall (a dragged window, a slow frame) start counting afresh.
        const uint64_t now = nowMicros();
        // Being more than one interval behind counts as a stall. With 16666 between frames and a
        // due time of 100000, a clock at 110000 keeps the rhythm, while 200000 moves the next
        // frame to 216666 instead of rushing through the missed ones.
        if (due + interval < now) due = now + interval;
    }
}

void DesktopWindow::waitUntil(uint64_t dueMicros) {
    SDL_Event event;
    // Empties the queue even when the frame is already late, so slow frames can't starve input or
    // the close button.
    while (SDL_PollEvent(&event) != 0)
        handle(event);
    for (uint64_t now = nowMicros(); _running && now < dueMicros; now = nowMicros()) {
        // Rounds up to whole milliseconds: 16500 µs waits 17 ms. Rounding down would turn the last
        // fraction into a zero timeout and spin the loop.
        const int waitMs = static_cast<int>((dueMicros - now + 999) / 1000);
        if (SDL_WaitEventTimeout(&event, waitMs) != 0) handle(event);
    }
}

void DesktopWindow::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _running = false;
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event);
        return;
    }
    // Quit and window events are dealt with above this check, so a replay can still be closed and
    // resized.
    if (!_liveInput) return;
    fw::Director* director = fw::Director::getInstance();
    if (director->getView() != nullptr) {
        _input.handle(event, *director->getView(), *director->getInputQueue());
    }
}

void DesktopWindow::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (fw::View* view = fw::Director::getInstance()->getView()) {
                view->setFrameSize(fw::Size(event.window.data1, event.window.data2));
            }
            fw::Renderer::current().invalidate();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            fw::Renderer::current().invalidate();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag makes background and foreground calls come in pairs, however often SDL
            // repeats an event. It is kept up to date without live input too.
            if (!_minimised && _liveInput) _lifecycle.enterBackground();
            _minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // Also sent when the window first appears, and a restore also follows a maximised window;
        // neither counts as a return to the foreground unless a minimise came before.
        case SDL_WINDOWEVENT_SHOWN:
            if (_minimised && _liveInput) _lifecycle.enterForeground();
            _minimised = false;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            _running = false;
            break;
        default:
            break;
    }
}

}  // namespace tidewick
