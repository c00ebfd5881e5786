// Pictures decoded ahead on worker threads.
#include "framework/resources/ResourcePreload.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

#include "framework/base/Director.h"
#include "framework/base/Log.h"
#include "framework/base/Scheduler.h"
#include "framework/render/Image.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/PreparedPicture.h"
#include "framework/resources/TextureCache.h"

namespace fw {
namespace {

constexpr const char* kCollectKey = "resource-preload";

std::vector<ResourcePreload*>& livingPreloads() {
    static std::vector<ResourcePreload*> preloads;
    return preloads;
}

bool g_decodeBeforeGoingOn = false;

// The pixels made into textures so far in the running frame, by every preload together.
struct FrameShare {
    unsigned long frame = 0;
    size_t pixels = 0;

    size_t made() {
        const unsigned long now = Director::getInstance()->getTotalFrames();
        if (now != frame) {
            frame = now;
            pixels = 0;
        }
        return pixels;
    }
} g_frameShare;

}  // namespace

// What the workers share with the main thread: the paths to decode (read only), the next one
// to take, and the decoded pictures handed back under the lock.
struct ResourcePreload::Work {
    std::vector<std::string> paths;
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::vector<std::optional<PreparedPicture>> decoded;  // by path; moved out by the main thread
    std::vector<bool> ready;

    void decodeAll() {
        for (size_t i = next++; i < paths.size(); i = next++) {
            Image image;
            const bool read = image.loadFile(paths[i]);
            PreparedPicture picture = read ? PreparedPicture::of(image) : PreparedPicture();
            std::lock_guard<std::mutex> hold(lock);
            if (read) decoded[i] = std::move(picture);
            ready[i] = true;
        }
    }
};

ResourcePreload* ResourcePreload::create(const std::vector<std::string>& pictures) {
    return fw::create<ResourcePreload>(pictures);
}

ResourcePreload::ResourcePreload() : _work(std::make_shared<Work>()) {
    livingPreloads().push_back(this);
}

ResourcePreload::~ResourcePreload() {
    std::erase(livingPreloads(), this);
    stopWorkers();
    if (Director::hasInstance())
        Director::getInstance()->getScheduler()->unschedule(kCollectKey, this);
}

bool ResourcePreload::init(const std::vector<std::string>& pictures) {
    FileUtils* files = FileUtils::getInstance();
    for (const std::string& picture : pictures) {
        const std::string path = files->fullPathForFilename(picture);
        if (path.empty()) {
            Log::warning("preload", "missing picture \"" + picture + "\"");
        } else if (Texture2D* cached = TextureCache::getInstance()->getTextureForKey(path)) {
            _kept.emplace_back(cached);
        } else {
            _work->paths.push_back(path);
        }
    }
    _pending = _work->paths.size();
    _work->decoded.resize(_pending);
    _work->ready.assign(_pending, false);
    if (_pending > 0) startWorkers();
    if (g_decodeBeforeGoingOn) finishNow();
    return true;
}

void ResourcePreload::setDecodeBeforeGoingOn(bool wait) {
    g_decodeBeforeGoingOn = wait;
}

void ResourcePreload::startWorkers() {
    const size_t count =
        std::min({kMaxWorkers, _pending, std::max<size_t>(1, std::thread::hardware_concurrency())});
    for (size_t i = 0; i < count; ++i)
        _workers.emplace_back([work = _work] { work->decodeAll(); });
    Director::getInstance()->getScheduler()->schedule(
        [this](float) { g_frameShare.pixels += collect(g_frameShare.made(), kPixelsPerFrame); },
        this, 0, false, kCollectKey);
}

bool ResourcePreload::isDone() const {
    return _pending == 0;
}

size_t ResourcePreload::collect(size_t madeThisFrame, size_t pixelBudget) {
    std::vector<std::pair<std::string, PreparedPicture>> arrived;
    size_t pixels = 0;
    {
        std::lock_guard<std::mutex> hold(_work->lock);
        for (size_t i = 0; i < _work->paths.size(); ++i) {
            if (!_work->ready[i] || _work->paths[i].empty()) continue;
            if (_work->decoded[i]) {
                const size_t size = _work->decoded[i]->alpha.size();
                const size_t made = madeThisFrame + pixels;
                if (made > 0 && made + size > pixelBudget) continue;  // for a later frame
                pixels += size;
                arrived.emplace_back(_work->paths[i], std::move(*_work->decoded[i]));
            }
            _work->decoded[i].reset();
            _work->paths[i].clear();  // collected
            --_pending;
        }
    }
    TextureCache* cache = TextureCache::getInstance();
    for (auto& [path, picture] : arrived) {
        Texture2D* texture = cache->getTextureForKey(path);
        if (texture == nullptr) texture = cache->addPicture(std::move(picture), path);
        if (texture != nullptr) _kept.emplace_back(texture);
    }
    if (_pending == 0) Director::getInstance()->getScheduler()->unschedule(kCollectKey, this);
    return pixels;
}

void ResourcePreload::stopWorkers() {
    for (std::thread& worker : _workers) {
        if (worker.joinable()) worker.join();
    }
    _workers.clear();
}

void ResourcePreload::finishNow() {
    _work->decodeAll();  // the waiting thread decodes beside the workers
    stopWorkers();
    collect(0, SIZE_MAX);
}

Texture2D* ResourcePreload::find(const std::string& fullPath) {
    for (ResourcePreload* preload : livingPreloads()) {
        for (const RefPtr<Texture2D>& texture : preload->_kept) {
            if (texture->getPath() == fullPath) return texture.get();
        }
    }
    return nullptr;
}

}  // namespace fw
