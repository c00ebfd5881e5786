// Pictures a screen will need, decoded and prepared ahead on worker threads: prepared pictures
// become textures on the main thread at the start of the following frames (the
// renderer is not shared), a quarter of a million pixels a frame so that no frame takes
// them all at once, and go into the texture cache. While the preload lives it keeps its textures,
// so a picture the cache lets go of (a celebration that frees its pictures when it ends) comes back
// from it instead of being decoded again on the main thread.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/Ref.h"
#include "framework/base/RefPtr.h"
#include "framework/resources/Texture2D.h"

namespace fw {

class ResourcePreload : public Ref {
public:
    // Worker threads at most, whatever the number of pictures.
    static constexpr size_t kMaxWorkers = 4;
    // Pixels made into textures a frame at most (a bigger picture still goes, on its own).
    static constexpr size_t kPixelsPerFrame = 512 * 512;

    // Starts at once with the pictures found through the search paths (missing ones are warned
    // about and skipped); those already in the cache are only kept.
    static ResourcePreload* create(const std::vector<std::string>& pictures);
    bool init(const std::vector<std::string>& pictures);
    ResourcePreload();
    ~ResourcePreload() override;

    // Every picture is a texture.
    bool isDone() const;
    // Decodes what no worker has taken yet beside them, waits for the rest and makes the
    // remaining textures now.
    void finishNow();
    // The texture a living preload holds for this full path, or nullptr.
    static Texture2D* find(const std::string& fullPath);
    // Runs that must play the same whatever the machine's load (scripted runs on the virtual
    // clock) have every preload finish as it is created: when decoding ends would otherwise
    // decide on which frame a screen goes on.
    static void setDecodeBeforeGoingOn(bool wait);

private:
    struct Work;
    void startWorkers();
    // Makes textures of the pictures prepared so far (main thread) while the frame's pixels stay
    // within `pixelBudget`, or of one picture when the frame has made none; answers the pixels
    // made.
    size_t collect(size_t madeThisFrame, size_t pixelBudget);
    void stopWorkers();

    std::shared_ptr<Work> _work;
    std::vector<std::thread> _workers;
    std::vector<RefPtr<Texture2D>> _kept;
    size_t _pending = 0;
};

}  // namespace fw
