// Pictures decoded ahead on worker threads.
#include "framework/resources/ResourcePreload.h"

#include <SDL.h>
#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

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

// The width and height a PNG file's header gives, or none for a file that is no PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char header[24];
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    const size_t read = SDL_RWread(file, header, 1, sizeof header);
    SDL_RWclose(file);
    if (read != sizeof header || std::memcmp(header, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const auto bigEndian = [&header](int at) {
        return static_cast<int64_t>(header[at]) << 24 | header[at + 1] << 16 | header[at + 2] << 8 |
               header[at + 3];
    };
    const int64_t width = bigEndian(16), height = bigEndian(20);
    // No picture of the game comes near; a header that claims more is not believed.
    constexpr int64_t kLargest = 8192;
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

bool isSizeOf(const Texture2D* texture, const PreparedPicture& picture) {
    return texture != nullptr && texture->getPixelsWide() == picture.width &&
           texture->getPixelsHigh() == picture.height;
}

}  // namespace

// What the workers share with the main thread: the paths to decode (read only), the next one
// to take, and the prepared pictures handed back, all under the lock. A path is taken only while
// fewer than kMaxHeld pictures are taken and not yet collected, so a preload never holds more
// prepared pixels than that, however many pictures it has.
struct ResourcePreload::Work {
    std::vector<std::string> paths;
    std::mutex lock;
    std::condition_variable changed;
    size_t next = 0;
    size_t held = 0;
    bool stopping = false;
    std::vector<std::optional<PreparedPicture>> decoded;  // by path; moved out by the main thread
    std::vector<bool> ready;

    void decodeAll() {
        for (auto index = take(true); index; index = take(true))
            decode(*index);
    }

    // The next path to decode; when `wait`, once there is room for it.
    std::optional<size_t> take(bool wait) {
        std::unique_lock<std::mutex> hold(lock);
        if (wait) changed.wait(hold, [this] { return stopping || held < kMaxHeld; });
        if (stopping || held >= kMaxHeld || next >= paths.size()) return std::nullopt;
        ++held;
        return next++;
    }

    void decode(size_t index) {
        Image image;
        const bool read = image.loadFile(paths[index]);
        PreparedPicture picture = read ? PreparedPicture::of(image) : PreparedPicture();
        std::lock_guard<std::mutex> hold(lock);
        if (read) decoded[index] = std::move(picture);
        ready[index] = true;
        changed.notify_all();
    }
};

// A picture too large for one frame's share, on its way to its texture row band by row band.
struct ResourcePreload::Bands {
    std::string path;
    PreparedPicture picture;
    RefPtr<Texture2D> texture;
    int nextRow = 0;
};

ResourcePreload* ResourcePreload::create(const std::vector<std::string>& pictures,
                                         LargeTextures large) {
    return fw::create<ResourcePreload>(pictures, large);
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

bool ResourcePreload::init(const std::vector<std::string>& pictures, LargeTextures large) {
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
    _madeAhead.resize(_pending);
    if (large == LargeTextures::MadeNow) makeLargeTexturesAhead();
    _work->decoded.resize(_pending);
    _work->ready.assign(_pending, false);
    if (_pending > 0) startWorkers();
    if (g_decodeBeforeGoingOn) finishNow();
    return true;
}

void ResourcePreload::makeLargeTexturesAhead() {
    for (size_t i = 0; i < _work->paths.size(); ++i) {
        const auto size = pngSize(_work->paths[i]);
        if (!size || static_cast<size_t>(size->first) * size->second <= kPixelsPerFrame) continue;
        RefPtr<Texture2D> texture = fw::create<Texture2D>();
        if (texture && texture->initForRows(size->first, size->second)) _madeAhead[i] = texture;
    }
}

// A picture that came whole into a frame (a preload told to finish now takes any size) fills
// the texture made for it ahead, if any, else a new one.
Texture2D* ResourcePreload::keep(const std::string& path, PreparedPicture& picture,
                                 Texture2D* madeAhead) {
    TextureCache* cache = TextureCache::getInstance();
    if (isSizeOf(madeAhead, picture) && madeAhead->uploadRows(picture, 0, picture.height))
        return cache->addTexture(madeAhead, path);
    return cache->addPicture(std::move(picture), path);
}

void ResourcePreload::setDecodeBeforeGoingOn(bool wait) {
    g_decodeBeforeGoingOn = wait;
}

namespace {

// Decoding runs beside the frames: where the workers and the main thread share fewer cores than
// they are, the frames must not wait for a decode. A worker thread takes a lower priority for
// itself (on Linux, and so Android, a thread's nice value is its own).
void yieldToTheFrames() {
#if defined(__linux__)
    constexpr int kWorkerNice = 10;
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWorkerNice);
#endif
}

}  // namespace

void ResourcePreload::startWorkers() {
    const size_t count =
        std::min({kMaxWorkers, _pending, std::max<size_t>(1, std::thread::hardware_concurrency())});
    for (size_t i = 0; i < count; ++i) {
        _workers.emplace_back([work = _work] {
            yieldToTheFrames();
            work->decodeAll();
        });
    }
    Director::getInstance()->getScheduler()->schedule(
        [this](float) { g_frameShare.pixels += collect(g_frameShare.made(), kPixelsPerFrame); },
        this, 0, false, kCollectKey);
}

bool ResourcePreload::isDone() const {
    return _pending == 0;
}

size_t ResourcePreload::collect(size_t madeThisFrame, size_t pixelBudget) {
    size_t pixels = sendBands(pixelBudget - std::min(madeThisFrame, pixelBudget));
    struct Arrived {
        std::string path;
        PreparedPicture picture;
        RefPtr<Texture2D> madeAhead;
    };
    std::vector<Arrived> arrived;
    {
        std::lock_guard<std::mutex> hold(_work->lock);
        for (size_t i = 0; i < _work->paths.size(); ++i) {
            if (!_work->ready[i] || _work->paths[i].empty()) continue;
            bool whole = true;
            if (_work->decoded[i]) {
                const size_t size = _work->decoded[i]->alpha.size();
                const size_t made = madeThisFrame + pixels;
                whole = made + size <= pixelBudget;
                if (!whole && (_bands || made >= pixelBudget)) continue;  // for a later frame
                if (whole) {
                    pixels += size;
                    arrived.push_back(
                        {_work->paths[i], std::move(*_work->decoded[i]), std::move(_madeAhead[i])});
                } else {
                    _bands.reset(new Bands{_work->paths[i], std::move(*_work->decoded[i]),
                                           std::move(_madeAhead[i]), 0});
                }
            }
            _work->decoded[i].reset();
            _madeAhead[i].reset();    // a picture that could not be read leaves its texture here
            _work->paths[i].clear();  // collected
            --_work->held;
            if (whole) --_pending;  // a picture in bands is pending until its last row
        }
        _work->changed.notify_all();
    }
    TextureCache* cache = TextureCache::getInstance();
    for (Arrived& picture : arrived) {
        Texture2D* texture = cache->getTextureForKey(picture.path);
        if (texture == nullptr)
            texture = keep(picture.path, picture.picture, picture.madeAhead.get());
        if (texture != nullptr) _kept.emplace_back(texture);
    }
    pixels += sendBands(pixelBudget - std::min(madeThisFrame + pixels, pixelBudget));
    if (_pending == 0) Director::getInstance()->getScheduler()->unschedule(kCollectKey, this);
    return pixels;
}

size_t ResourcePreload::sendBands(size_t pixelBudget) {
    if (!_bands || pixelBudget == 0) return 0;
    Bands& bands = *_bands;
    if (!isSizeOf(bands.texture.get(), bands.picture)) {
        bands.texture = fw::create<Texture2D>();
        if (!bands.texture ||
            !bands.texture->initForRows(bands.picture.width, bands.picture.height)) {
            Log::warning("texture", "cannot upload picture \"" + bands.path + "\"");
            _bands.reset();
            --_pending;
            return 0;
        }
    }
    const size_t width = static_cast<size_t>(bands.picture.width);
    const int rows = static_cast<int>(std::clamp<size_t>(
        pixelBudget / width, 1, static_cast<size_t>(bands.picture.height - bands.nextRow)));
    const bool whole = bands.texture->uploadRows(bands.picture, bands.nextRow, rows);
    bands.nextRow += rows;
    if (whole) {
        TextureCache* cache = TextureCache::getInstance();
        Texture2D* texture = cache->getTextureForKey(bands.path);
        if (texture == nullptr) texture = cache->addTexture(bands.texture.get(), bands.path);
        _kept.emplace_back(texture);
        _bands.reset();
        --_pending;
    }
    return static_cast<size_t>(rows) * width;
}

void ResourcePreload::waitForDecoded() {
    std::unique_lock<std::mutex> hold(_work->lock);
    _work->changed.wait(hold, [this] {
        for (size_t i = 0; i < _work->paths.size(); ++i) {
            if (_work->ready[i] && !_work->paths[i].empty()) return true;
        }
        return false;
    });
}

void ResourcePreload::stopWorkers() {
    {
        std::lock_guard<std::mutex> hold(_work->lock);
        _work->stopping = true;
    }
    _work->changed.notify_all();
    for (std::thread& worker : _workers) {
        if (worker.joinable()) worker.join();
    }
    _workers.clear();
}

// The waiting thread decodes beside the workers while there is room, else waits for theirs.
void ResourcePreload::finishNow() {
    sendBands(SIZE_MAX);
    while (_pending > 0) {
        if (const auto index = _work->take(false)) {
            _work->decode(*index);
        } else {
            waitForDecoded();
        }
        collect(0, SIZE_MAX);
    }
    stopWorkers();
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
