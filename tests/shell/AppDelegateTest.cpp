// The application delegate: the start-up sequence (view, frame rate, search paths and their
// lookup order, the configuration file, the first scene) and the background and foreground
// sequences with each setting of the two sound switches.
#include "shell/AppDelegate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShellTest.h"
#include "config/ChapterDataFactory.h"
#include "engine/GameDataManager.h"
#include "framework/base/Director.h"
#include "framework/base/View.h"
#include "framework/platform/SettingsStore.h"
#include "framework/resources/FileUtils.h"
#include "profile/User.h"
#include "shell/GameSettings.h"
#include "support/BuiltAssets.h"
#include "support/LogCapture.h"
#include "support/RecordedAudio.h"

namespace {

using Operations = std::vector<std::string>;

// Each test gets a fresh fixture and with it a delegate of its own, not yet launched. Tests that
// need settings, files or a view in place prepare them before they launch it.
class AppDelegateTest : public fwtest::ShellTest {
protected:
    // Puts a file under the test's data directory, making the folders on the way. The stream is a
    // temporary, so the file is closed and fully written when the statement ends, before the game
    // looks for it.
    void writeResource(const std::string& name, const std::string& text) {
        const std::filesystem::path path = dataDirectory().file(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // The audio engine's operations since the last call.
    // The loading scene's worker preloads effects at moments of its own; those are left out.
    Operations audioOperations() {
        // Reading also empties the record, so each call answers only for the step just taken.
        // Dropping the preloads keeps the lists independent of the worker's timing.
        Operations operations;
        for (const fw::AudioCall& call : fwtest::recordedAudioCalls()) {
            if (call.operation != "preloadEffect") operations.push_back(call.operation);
        }
        fwtest::clearRecordedAudioCalls();
        return operations;
    }

    // Gives the events heard since the last call in the order they came, and forgets them, so a
    // check after each step sees that step's events alone.
    std::vector<std::string> heardNames() {
        std::vector<std::string> names;
        for (const fwtest::HeardEvent& event : _heard)
            names.push_back(event.name);
        _heard.clear();
        return names;
    }

    AppDelegate _app;
};

TEST_F(AppDelegateTest, AsksForEightBitColourDepth24AndStencil8) {
    // The attributes are held by the View class and not by a view, so they can be asked for before
    // any view exists.
    _app.initGLContextAttrs();
    const fw::ContextAttributes& attributes = fw::View::getContextAttributes();
    EXPECT_EQ((std::vector<int>{attributes.red, attributes.green, attributes.blue, attributes.alpha,
                                attributes.depth, attributes.stencil}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
}

TEST_F(AppDelegateTest, StartUpMakesTheViewAndRunsTheFirstScene) {
    fwtest::useBuiltAssets();
    fw::Director* director = fw::Director::getInstance();
    // Both values are set to the opposite of what is expected. The later checks for 1/60 and no
    // statistics can pass only if start-up changes them itself.
    director->setAnimationInterval(1.0 / 30);
    director->setDisplayStats(true);
    EXPECT_TRUE(_app.applicationDidFinishLaunching());
    ASSERT_NE(director->getView(), nullptr);
    EXPECT_EQ(director->getView()->getViewName(), "bingo");
    EXPECT_EQ(director->getView()->getDesignResolutionSize(), fw::Size(1334, 750));
    EXPECT_EQ(director->getView()->getResolutionPolicy(), fw::ResolutionPolicy::ExactFit);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director->isDisplayStats());
    // The first scene is looked for after one frame has been stepped, since the director takes up
    // a new scene as a frame runs.
    stepFrames(1);
    EXPECT_NE(director->getRunningScene(), nullptr);
}

// Without the loading screen's layout (or the map's top bar) nothing could be played: the start
// fails, naming what is missing, instead of running a screen that never ends.
TEST_F(AppDelegateTest, StartUpStopsWhenTheFirstScreensCannotBeBuilt) {
    // Capturing starts before the launch, so the warning cannot be missed. This test does not call
    // useBuiltAssets(), which is why the layout is not found.
    fwtest::LogCapture log;
    EXPECT_FALSE(_app.applicationDidFinishLaunching());
    // The frame is stepped so that a scene wrongly queued by the failed start would have become
    // the running one.
    stepFrames(1);
    EXPECT_EQ(fw::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(log.warningsWith("layout \"loadingScene.csb\" could not be built"), 1);
}

TEST_F(AppDelegateTest, StartUpKeepsAViewTheHostMade) {
    // The host's view has another size than the game's design. Start-up must keep this very object
    // and still give it the design size of 1334 by 750, which the game's layouts are placed in.
    fw::View* hostView = fw::View::create("window", fw::Size(1920, 1080));
    fw::Director::getInstance()->setView(hostView);
    _app.applicationDidFinishLaunching();
    EXPECT_EQ(fw::Director::getInstance()->getView(), hostView);
    EXPECT_EQ(hostView->getDesignResolutionSize(), fw::Size(1334, 750));
}

TEST_F(AppDelegateTest, FilesAreLookedUpInDocumentsThenSoundConfigRes) {
    // Each copy holds the name of its own folder, so the text read back tells which folder won the
    // lookup.
    for (const char* folder : {"res", "config", "sound", "Documents"}) {
        writeResource(std::string(folder) + "/everywhere.txt", folder);
    }
    // These files cover the fall-through: one exists only in the last folder, one in both config
    // and res, where config must win, and one outside all four folders, directly in the data
    // directory.
    writeResource("res/onlyres.txt", "res");
    writeResource("config/notsound.txt", "config");
    writeResource("res/notsound.txt", "res");
    writeResource("root.txt", "root");
    // The result is not checked. Without the built assets the launch answers false, as in the test
    // of the missing layout, but the search paths are already set by then. Several tests below
    // rely on the same order of steps.
    _app.applicationDidFinishLaunching();
    fw::FileUtils* files = fw::FileUtils::getInstance();
    EXPECT_EQ(files->getStringFromFile("everywhere.txt"), "Documents");
    EXPECT_EQ(files->getStringFromFile("onlyres.txt"), "res");
    EXPECT_EQ(files->getStringFromFile("notsound.txt"), "config");
    EXPECT_EQ(files->getStringFromFile("root.txt"), "root");
}

TEST_F(AppDelegateTest, StartUpReadsTheChapterFileThroughTheSearchPaths) {
    // The file lies in config but is asked for by its bare name, so it is found only if the search
    // paths are set before the configuration is read. Chapter 4 then proves that its content was
    // parsed.
    writeResource("config/chapter.xml",
                  "<chapterDataFactory><chapterData id=\"4\"/></chapterDataFactory>");
    _app.applicationDidFinishLaunching();
    EXPECT_NE(ChapterDataFactory::instance->getSample(4), nullptr);
}

TEST_F(AppDelegateTest, StartUpGoesOnWithoutAChapterFile) {
    // A missing chapter file leaves an empty dictionary; it does not break off the launch with a
    // crash.
    _app.applicationDidFinishLaunching();
    EXPECT_TRUE(ChapterDataFactory::instance->getDictionary().empty());
}

TEST_F(AppDelegateTest, StartUpHandsTheServerTimeEndpointToTheEngineAndNotToTheStore) {
    // The setting has to be there before the launch, as start-up is what copies it to the engine.
    // The engine holds it in memory only, so the store must not gain the key.
    tidewick::GameSettings::get().set("serverTimeUrl", "http://127.0.0.1:9");
    _app.applicationDidFinishLaunching();
    EXPECT_EQ(GameDataManager::serverTimeHost, "http://127.0.0.1:9");
    EXPECT_FALSE(fw::SettingsStore::getInstance()->hasKey("serverTimeHost"));
}

TEST_F(AppDelegateTest, AnEndpointStoredByAnEarlierRunIsIgnoredAndRemoved) {
    // Writes the key as an earlier run would have left it: flushed to disk, then the store object
    // dropped, so that the launch reads it from the saved file.
    fw::SettingsStore::getInstance()->setStringForKey("serverTimeHost", "http://127.0.0.1:9");
    fw::SettingsStore::getInstance()->flush();
    fw::SettingsStore::destroyInstance();
    _app.applicationDidFinishLaunching();
    EXPECT_EQ(GameDataManager::serverTimeHost, "");
    // Dropped once more, so the last check looks at what was really saved and not at a copy in
    // memory.
    fw::SettingsStore::destroyInstance();
    EXPECT_FALSE(fw::SettingsStore::getInstance()->hasKey("serverTimeHost"));
}

// One combination of the two switches with the audio operations expected, in order, on leaving and
// on coming back. An empty list means the engine must not be called at all, preloads aside.
struct Switches {
    const char* name;
    bool music;
    bool effects;
    Operations background;
    Operations foreground;
};

class LifecycleTest : public AppDelegateTest, public ::testing::WithParamInterface<Switches> {};

TEST_P(LifecycleTest, BackgroundAndForegroundFollowTheSoundSwitches) {
    _app.applicationDidFinishLaunching();
    listen({"updateSpecialBonus", "applicationWillEnterForeground"});
    User::Instance();  // loaded first, as on the map: loading sets the switches
    User::g_music_on = GetParam().music;
    User::g_effect_on = GetParam().effects;
    // A known time other than -1, so the check on entering the background shows that the value was
    // really cleared.
    GameDataManager::getInstance()->serverTime = 1234;
    // Drops what the launch itself played, so the first list holds only the first trip.
    fwtest::clearRecordedAudioCalls();
    // The second trip must give exactly the same lists as the first, which shows that no state or
    // listener piles up from one to the next.
    for (int trip = 0; trip < 2; ++trip) {
        _app.applicationDidEnterBackground();
        // The time is dropped on leaving because it would be out of date on return; -1 marks it as
        // unknown until a server answers.
        EXPECT_EQ(GameDataManager::getInstance()->serverTime, -1);
        EXPECT_FALSE(fw::Director::getInstance()->isAnimating());
        EXPECT_EQ(audioOperations(), GetParam().background);
        EXPECT_EQ(heardNames(), std::vector<std::string>{"updateSpecialBonus"});

        // Coming back restarts the animation and must raise its event just once. The time stays
        // unknown at this point, so listeners to the event cannot count on it.
        _app.applicationWillEnterForeground();
        EXPECT_TRUE(fw::Director::getInstance()->isAnimating());
        EXPECT_EQ(audioOperations(), GetParam().foreground);
        EXPECT_EQ(heardNames(), std::vector<std::string>{"applicationWillEnterForeground"});
        // No server has answered yet.
        EXPECT_EQ(GameDataManager::getInstance()->serverTime, -1);
    }
}

// The effects switch governs both the pause and the resume of effects, while the music switch
// governs only the resume of music. No background list holds a music operation, even with music
// on. When both are on, effects resume before music.
INSTANTIATE_TEST_SUITE_P(
    EachSoundSwitch, LifecycleTest,
    ::testing::Values(Switches{"BothOn",
                               true,
                               true,
                               {"pauseAllEffects"},
                               {"resumeAllEffects", "resumeBackgroundMusic"}},
                      Switches{"MusicOff", false, true, {"pauseAllEffects"}, {"resumeAllEffects"}},
                      Switches{"EffectsOff", true, false, {}, {"resumeBackgroundMusic"}},
                      Switches{"BothOff", false, false, {}, {}}),
    [](const ::testing::TestParamInfo<Switches>& info) { return info.param.name; });

TEST_F(AppDelegateTest, ComingBackPaysADueInstallRewardForTheMapToAnnounce) {
    _app.applicationDidFinishLaunching();
    User* user = User::Instance();
    // The reward is due when the check is ready, an app is waited for and the host reports its
    // package as installed. App number 2 stands for the package named below.
    user->installCheckReady = true;
    user->SetInstallWaitItem(2, 1);
    _host.installedPackages = {"com.morvani.brindlemoors"};
    // The balance is noted rather than assumed, since the user starts with coins of its own.
    const int coins = user->coins;
    _app.applicationDidEnterBackground();
    _app.applicationWillEnterForeground();
    EXPECT_TRUE(user->installAwardPending);
    // The coins are paid by the delegate's return to the foreground; the flag only tells the map
    // that there is something to announce.
    EXPECT_EQ(user->coins, coins + 2000);
    // The test clears the flag in the map's place. With the package still installed, a second
    // return must leave it clear, so the waiting entry has to be used up by the first payment.
    user->installAwardPending = false;
    _app.applicationWillEnterForeground();
    EXPECT_FALSE(user->installAwardPending);  // paid once only
}

}  // namespace
