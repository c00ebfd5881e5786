// Drawing benchmarks: 2,000 sprites a frame through the offscreen renderer against a bare SDL2
// loop copying the same textures to the same kind of frame, and the gallery's whole frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "desktop/GalleryArt.h"
#include "desktop/GalleryScene.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/render/SceneRenderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/PreparedPicture.h"
#include "framework/resources/ResourceCaches.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "support/TempDirectory.h"

namespace {

// Draws the same scattered sprites in two ways, through the framework's scene renderer and through
// plain SDL calls, so that the difference is the framework's own cost. Both sides take their
// pictures from ballPicture and their positions from placements, which gives the same list for the
// same arguments. Stage sets up the clock, renderer and director for the framework's side and
// takes them down again, so it must outlive the drawing. Two further benchmarks time a whole
// gallery frame and the making of a single texture.
constexpr int kWidth = 1334;
constexpr int kHeight = 750;
constexpr int kSprites = 2000;
constexpr int kTextureSize = 64;

// A soft-edged ball picture, one per tint, so that every copy blends.
fw::Image ballPicture(int tint) {
    fw::Image image(kTextureSize, kTextureSize);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            // The centre lies at 31.5, midway between pixels 0 and 63. Up to a distance of 30 the
            // ball is opaque, at 30.5 alpha is 0.5 * 255 = 127, and from 31 on it is fully
            // transparent.
            const float d = std::hypot(x - 31.5f, y - 31.5f);
            const auto alpha = static_cast<uint8_t>(std::clamp(31.0f - d, 0.0f, 1.0f) * 255);
            // Red fits a byte up to tint 4 (240); a higher tint would wrap around.
            image.setPixel(x, y, {static_cast<uint8_t>(60 * tint), 140, 200, alpha});
        }
    }
    return image;
}

// The lower left corner in design coordinates, y running up, and an index into the caller's list
// of pictures.
struct Placement {
    float x, y;
    int texture;
};

// The same scattered places for both loops; `textures` pictures, in runs when `grouped`.
std::vector<Placement> placements(int textures, bool grouped) {
    std::vector<Placement> places;
    // The fixed seed makes each call return the same places, which keeps the two loops comparable.
    unsigned seed = 12345;
    // Unsigned overflow wraps by definition here. The shift drops the lowest bits, which repeat
    // after very few steps in a generator of this sort.
    auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 8; };
    for (int i = 0; i < kSprites; ++i) {
        // With 4 textures, grouping gives sprites 0 to 499 texture 0, 500 to 999 texture 1 and so
        // on; otherwise the texture changes with every sprite.
        const int texture = grouped ? i * textures / kSprites : i % textures;
        // The remainders keep x within 0 to 1269 and y within 0 to 685, so every sprite lies
        // wholly inside the frame. Braces evaluate from left to right, so x always takes the
        // earlier number.
        places.push_back({static_cast<float>(next() % (kWidth - kTextureSize)),
                          static_cast<float>(next() % (kHeight - kTextureSize)), texture});
    }
    return places;
}

// The framework's side: director, offscreen renderer and a scene, torn down afterwards.
class Stage {
public:
    Stage() {
        fw::Clock::useVirtual(1767225600LL * 1000000);
        fw::RendererOptions options;
        options.pixelWidth = kWidth;
        options.pixelHeight = kHeight;
        fw::Renderer::install(fw::Renderer::create("software", options));
        fw::Director::getInstance();
        fw::SceneRenderer::install();
    }
    // The director goes first and the cached resources next, while the renderer is still
    // installed; the wall clock comes back last for whatever runs afterwards.
    ~Stage() {
        fw::Director::destroyInstance();
        fw::ResourceCaches::destroyAll();
        fw::Renderer::uninstall();
        fw::FileUtils::destroyInstance();
        fw::AutoreleasePool::getInstance().clear();
        fw::Clock::useWall();
    }
    // Also takes the first step, which keeps the scene's first frame out of the timed loops.
    void run(fw::Scene* scene) {
        fw::Director::getInstance()->runWithScene(scene);
        step();
    }
    void step() {
        fw::Clock::advanceMicros(16667);
        fw::Director::getInstance()->mainLoop();
    }
};

void reportFrames(benchmark::State& state) {
    // A rate counter is divided by the measured time: 200 iterations in 2 seconds report 100.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void offscreenSprites(benchmark::State& state, int textures, bool grouped) {
    Stage stage;
    fw::Scene* scene = fw::Scene::create();
    std::vector<fw::Texture2D*> pictures;
    for (int t = 0; t < textures; ++t) {
        // Each picture needs its own key, or the cache could not tell the tints apart.
        pictures.push_back(
            fw::TextureCache::getInstance()->addImage(ballPicture(t), "ball" + std::to_string(t)));
    }
    for (const Placement& p : placements(textures, grouped)) {
        fw::Sprite* sprite = fw::Sprite::createWithTexture(pictures[p.texture]);
        // With the anchor in the corner, the position means the same as in the bare loop's target
        // rectangle.
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(p.x, p.y);
        scene->addChild(sprite);
    }
    stage.run(scene);
    fw::Renderer& renderer = fw::Renderer::current();
    // Calls the drawing directly instead of the main loop, so actions and clock steps are not part
    // of the time.
    for (auto _ : state)
        fw::SceneRenderer::drawScene(scene, renderer);
    reportFrames(state);
}

void bareSdlSprites(benchmark::State& state, int textures, bool grouped) {
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::vector<SDL_Texture*> pictures;
    std::vector<uint8_t> converted(kTextureSize * kTextureSize * 4);
    for (int t = 0; t < textures; ++t) {
        const fw::Image image = ballPicture(t);
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                              kTextureSize, kTextureSize);
        // The picture holds its bytes in the order R, G, B, A, while the texture takes packed ARGB
        // values. One buffer serves all the pictures because SDL_UpdateTexture copies out of it.
        SDL_ConvertPixels(kTextureSize, kTextureSize, SDL_PIXELFORMAT_RGBA32, image.data(),
                          kTextureSize * 4, SDL_PIXELFORMAT_ARGB8888, converted.data(),
                          kTextureSize * 4);
        SDL_UpdateTexture(texture, nullptr, converted.data(), kTextureSize * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        pictures.push_back(texture);
    }
    const std::vector<Placement> places = placements(textures, grouped);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0x0d, 0x3b, 0x66, 255);
        SDL_RenderClear(renderer);
        // A sprite at y = 0 gets its top edge at 750 - 0 - 64 = 686 and so touches the bottom of
        // the frame.
        for (const Placement& p : places) {
            // Design y runs up, SDL's down: the same flip the framework makes.
            const SDL_FRect to{p.x, kHeight - p.y - kTextureSize, kTextureSize, kTextureSize};
            SDL_RenderCopyF(renderer, pictures[p.texture], nullptr, &to);
        }
        // SDL may queue the copies; flushing makes the drawing happen inside the iteration that
        // asked for it.
        SDL_RenderFlush(renderer);
    }
    reportFrames(state);
    // Textures belong to the renderer and the renderer draws into the surface, so they are
    // released in that order.
    for (SDL_Texture* texture : pictures)
        SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}

void BM_Offscreen2000SpritesOneSheet(benchmark::State& state) {
    offscreenSprites(state, 1, true);
}
void BM_BareSdl2000SpritesOneSheet(benchmark::State& state) {
    bareSdlSprites(state, 1, true);
}
// Neighbouring sprites never share a texture here, so no run of copies can be joined by texture.
void BM_Offscreen2000SpritesFourTexturesMixed(benchmark::State& state) {
    offscreenSprites(state, 4, false);
}
void BM_BareSdl2000SpritesFourTexturesMixed(benchmark::State& state) {
    bareSdlSprites(state, 4, false);
}

// The gallery's whole frame step (actions, particles, drawing) on the offscreen renderer.
void BM_GalleryFrame(benchmark::State& state) {
    // Declared before the stage, so the directory with the pictures is still there while the stage
    // is torn down.
    fwtest::TempDirectory art;
    Stage stage;
    if (!tidewick::GalleryArt::writeTo(art.path())) {
        state.SkipWithError("cannot write the gallery's pictures");
        return;
    }
    stage.run(tidewick::GalleryScene::create(art.path()));
    // About one second of virtual time passes untimed, so that the gallery is already in motion
    // when timing starts.
    for (int i = 0; i < 60; ++i)
        stage.step();
    for (auto _ : state)
        stage.step();
    reportFrames(state);
}

// Making the texture of a 1024 x 1024 picture prepared ahead: the main thread's share of a
// picture decoded on a worker.
void BM_TextureOfAPreparedPicture(benchmark::State& state) {
    Stage stage;
    fw::Image image(1024, 1024);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x)
            image.setPixel(x, y,
                           {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90,
                            static_cast<uint8_t>(x ^ y)});
    std::vector<fw::RefPtr<fw::Texture2D>> made;
    for (auto _ : state) {
        // Preparing the picture and dropping the previous texture stay outside the timing. Each
        // iteration needs a fresh picture, because initWithPicture is handed it by move.
        state.PauseTiming();
        fw::PreparedPicture picture = fw::PreparedPicture::of(image);
        made.clear();
        state.ResumeTiming();
        made.push_back(fw::create<fw::Texture2D>());
        benchmark::DoNotOptimize(made.back()->initWithPicture(std::move(picture)));
    }
}
BENCHMARK(BM_TextureOfAPreparedPicture)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_Offscreen2000SpritesOneSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdl2000SpritesOneSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Offscreen2000SpritesFourTexturesMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdl2000SpritesFourTexturesMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);

}  // namespace
