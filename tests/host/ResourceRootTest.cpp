// Where the host finds the game's assets: a --res-dir made absolute once, or the folder that
// belongs to the executable in the build tree and in an installed prefix.
#include "desktop/ResourceRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/resources/FileUtils.h"
#include "support/FrameworkTest.h"
#include "support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using tidewick::ResourceRoot;

class ResourceRootTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        fwtest::FrameworkTest::SetUp();
        _previous = fs::current_path();
        fs::current_path(folder.path());
    }
    void TearDown() override {
        fs::current_path(_previous);
        fwtest::FrameworkTest::TearDown();
    }
    void makeFolder(const std::string& name) { fs::create_directories(folder.file(name)); }

    fwtest::TempDirectory folder;

private:
    fs::path _previous;
};

TEST_F(ResourceRootTest, ARelativeResDirIsResolvedOnceAgainstTheCurrentFolder) {
    makeFolder("assets/res");
    std::ofstream(folder.file("assets/res/ball.png")) << "picture";
    const std::string root = ResourceRoot::choose("./sub/../assets");
    EXPECT_EQ(root, folder.file("assets"));
    auto* files = fw::FileUtils::getInstance();
    files->setDefaultResourceRoot(root);
    files->addSearchPath("res");
    // A found path is read again as it is, as the texture and sound loaders do.
    const std::string found = files->fullPathForFilename("ball.png");
    EXPECT_EQ(found, folder.file("assets/res/ball.png"));
    EXPECT_EQ(files->getStringFromFile(found), "picture");
}

TEST_F(ResourceRootTest, FindsTheAssetsOfABuildTreeOrOfAnInstalledPrefix) {
    const struct {
        const char* assets;
        const char* executable;
    } layouts[] = {
        {"build/res", "build/host/tidewick"},
        {"build/host/res", "build/host/tidewick"},
        {"prefix/share/tidewick", "prefix/bin/tidewick"},
    };
    for (const auto& layout : layouts) {
        makeFolder(layout.assets);
        EXPECT_EQ(ResourceRoot::besideExecutable(folder.file(layout.executable)),
                  folder.file(layout.assets))
            << layout.executable;
    }
    EXPECT_EQ(ResourceRoot::besideExecutable(folder.file("elsewhere/bin/tidewick")), "");
}

}  // namespace
