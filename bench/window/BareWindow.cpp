// The yardstick of the window measurements: a bare SDL2 window of the game window's size that
// shows one full-window picture 60 times a second, with the game's renderer flags and the same
// timed wait between frames, until it is closed or sent SIGTERM.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1334;
constexpr int kHeight = 750;
constexpr uint64_t kFrameMicros = 16667;

uint64_t nowMicros() {
    return SDL_GetPerformanceCounter() * 1000000 / SDL_GetPerformanceFrequency();
}

// A picture with something in every pixel, so that no copy can be skipped.
SDL_Texture* fullWindowPicture(SDL_Renderer* renderer) {
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            pixels[static_cast<size_t>(y) * kWidth + x] =
                0xff000000u | (x * 255 / kWidth) << 16 | (y * 255 / kHeight) << 8 | 0x66;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    if (texture != nullptr) SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
    return texture;
}

// Handles events until the frame is due; false once the window should close.
bool waitUntil(uint64_t due) {
    SDL_Event event;
    for (uint64_t now = nowMicros(); now < due; now = nowMicros()) {
        if (SDL_WaitEventTimeout(&event, static_cast<int>((due - now + 999) / 1000)) != 0 &&
            event.type == SDL_QUIT) {
            return false;
        }
    }
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) return false;
    }
    return true;
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1,
                                    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                        SDL_RENDERER_TARGETTEXTURE)
               : nullptr;
    SDL_Texture* picture = renderer ? fullWindowPicture(renderer) : nullptr;
    if (picture == nullptr) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    for (uint64_t due = nowMicros(); waitUntil(due); due += kFrameMicros) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
