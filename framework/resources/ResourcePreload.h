// Pictures a screen will need, decoded and prepared ahead on worker threads: prepared pictures
// become textures on the main thread at the start of the following frames (the
// renderer is not shared), a quarter of a million pixels a frame so that no frame takes
// them all at once (a larger picture is sent in bands of rows over several frames), and go
// into the texture cache once whole. While the preload lives it keeps its textures,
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

struct PreparedPicture;

class ResourcePreload : public Ref {
public:
    // Worker threads at most, whatever the number of pictures.
    static constexpr size_t kMaxWorkers = 4;
    // Pixels made into textures a frame at most.
    static constexpr size_t kPixelsPerFrame = 512 * 512;
    // Pictures being decoded or prepared and not yet textures, at most.
    static constexpr size_t kMaxHeld = kMaxWorkers;

    // When the texture of a picture larger than a frame's share is made. Making one fills its
    // whole size at once (a software texture zero-fills its pixels), the one cost no band can
    // share: a screen built ahead of its frames pays it while it is built, where a screen
    // waiting to show its first frame (the loading screen) would only show it later.
    enum class LargeTextures { MadeOnArrival, MadeNow };

    // Starts at once with the pictures found through the search paths (missing ones are warned
    // about and skipped); those already in the cache are only kept.
    static ResourcePreload* create(const std::vector<std::string>& pictures,
                                   LargeTextures large = LargeTextures::MadeOnArrival);
    bool init(const std::vector<std::string>& pictures, LargeTextures large);
    ResourcePreload();
    ~ResourcePreload() override;

    // Every picture is a texture.
    bool isDone() const;
    // Decodes beside the workers while there is room, and makes each remaining texture as its
    // picture is ready, until all are in.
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
    void makeLargeTexturesAhead();
    static Texture2D* keep(const std::string& path, PreparedPicture& picture, Texture2D* madeAhead);
    struct Bands;
    // Makes textures of the pictures prepared so far (main thread) while the frame's pixels stay
    // within `pixelBudget`; a picture larger than what the frame has left is sent in bands, one
    // picture at a time. Answers the pixels sent.
    size_t collect(size_t madeThisFrame, size_t pixelBudget);
    // Sends the rows of the picture under way that fit in `pixelBudget` (one row at least) and
    // keeps its texture once it is whole; answers the pixels sent.
    size_t sendBands(size_t pixelBudget);
    // Blocks until a prepared picture waits to be collected.
    void waitForDecoded();
    void stopWorkers();

    std::shared_ptr<Work> _work;
    std::vector<std::thread> _workers;
    std::vector<RefPtr<Texture2D>> _kept;
    std::unique_ptr<Bands> _bands;  // the picture being sent in bands, if any
    // By picture: the texture made at the start for a picture larger than a frame's share,
    // whose size its file's header gives; empty for the others.
    std::vector<RefPtr<Texture2D>> _madeAhead;
    size_t _pending = 0;
};

}  // namespace fw
