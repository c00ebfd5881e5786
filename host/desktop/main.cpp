// The desktop host's entry point: reads the command line and runs the gallery, in a window or
// headless, or answers the version.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "AppLifecycle.h"
#include "CommandLine.h"
#include "DesktopWindow.h"
#include "GalleryArt.h"
#include "GalleryScene.h"
#include "HeadlessRun.h"
#include "ResourceRoot.h"
#include "framework/base/Director.h"
#include "framework/platform/DataDirectory.h"
#include "framework/render/Renderer.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/ResourceCaches.h"
#include "shell/GameVersion.h"

namespace {

// A folder of the process's own, removed when the run ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tidewick-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

void shutDown() {
    fw::Director::destroyInstance();
    fw::ResourceCaches::destroyAll();
    fw::Renderer::uninstall();
    fw::FileUtils::destroyInstance();
}

int runGallery(const tidewick::CommandLine& options) {
    ScratchFolder art;
    if (art.path().empty() || !tidewick::GalleryArt::writeTo(art.path())) {
        std::fprintf(stderr, "tidewick: cannot prepare the gallery's pictures\n");
        return 1;
    }
    auto makeScene = [&art] { return tidewick::GalleryScene::create(art.path()); };
    int code = 0;
    if (options.headless) {
        code = tidewick::HeadlessRun::shoot(makeScene, options.shotFile);
    } else {
        tidewick::AppLifecycle lifecycle;
        tidewick::DesktopWindow window(lifecycle);
        if (window.open()) {
            window.run(makeScene());
        } else {
            code = 1;
        }
        shutDown();
        return code;
    }
    shutDown();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    tidewick::CommandLine options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "tidewick: %s\n%s\n", error.c_str(), tidewick::CommandLine::usage());
        return 2;
    }
    if (options.version) {
        std::printf("tidewick %s\n", tidewick::gameVersion());
        return 0;
    }
    if (!options.dataDir.empty()) fw::DataDirectory::set(options.dataDir);
    if (options.resDir.empty()) options.resDir = tidewick::ResourceRoot::besideExecutable();
    if (!options.resDir.empty())
        fw::FileUtils::getInstance()->setDefaultResourceRoot(options.resDir);
    if (options.headless && options.shotFile.empty()) {
        std::fprintf(stderr, "tidewick: --headless needs --shot FILE\n%s\n",
                     tidewick::CommandLine::usage());
        return 2;
    }
    if (options.gallery) return runGallery(options);
    std::fprintf(stderr, "tidewick %s: the game's screens are not built yet; try --gallery\n",
                 tidewick::gameVersion());
    return 1;
}
