// The host's command line and the settings it stores before the game starts.
#include "desktop/CommandLine.h"

#include <gtest/gtest.h>

#include "desktop/PresetSettings.h"
#include "desktop/SettingsDump.h"
#include "framework/platform/SettingsStore.h"
#include "support/FrameworkTest.h"

namespace {

using tidewick::host::CommandLine;
using tidewick::host::HostOptions;
using tidewick::host::PresetSettings;

using CommandLineTest = fwtest::FrameworkTest;

TEST_F(CommandLineTest, ReadsEveryKindOfOption) {
    HostOptions options;
    std::string error;
    // One call carries flags without a value, options with one, and --set twice, so the parser has
    // to keep its place in the list through all of them.
    ASSERT_TRUE(CommandLine::parse({"--headless",
                                    "--script",
                                    "run.txt",
                                    "--data-dir",
                                    "/tmp/d",
                                    "--clock",
                                    "1767225600",
                                    "--set",
                                    "gems=500",
                                    "--set",
                                    "name=a=b",
                                    "--support-email",
                                    "help@example.org",
                                    "--economy",
                                    "50",
                                    "--economy-out",
                                    "r.json",
                                    "--economy-workers",
                                    "3",
                                    "--seed",
                                    "7"},
                                   options, error))
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scriptFile, "run.txt");
    EXPECT_EQ(options.dataDirectory, "/tmp/d");
    EXPECT_EQ(options.clockEpochSeconds, 1767225600);
    EXPECT_EQ(options.seed, 7u);
    // Stops the test here if an entry is missing, since the next check indexes the second one.
    ASSERT_EQ(options.presetSettings.size(), 2u);
    // Only the first equals sign separates key from value, so "name=a=b" gives the key name and
    // the value a=b.
    EXPECT_EQ(options.presetSettings[1], (std::pair<std::string, std::string>{"name", "a=b"}));
    // The support address is kept under its own key among the host settings, apart from the two
    // --set pairs counted above.
    EXPECT_EQ(options.hostSettings.front().first, "supportEmail");
    EXPECT_EQ(options.economyRounds, 50);
    EXPECT_EQ(options.economyOut, "r.json");
    EXPECT_EQ(options.economyWorkers, 3);
}

TEST_F(CommandLineTest, RejectsBadCommandLines) {
    // Each row breaks one rule: an unknown option, a missing value, a clock that is not a number,
    // an empty key, and a negative seed. The message has to name the option and, where there is
    // one, the value as typed.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fly"}, "unknown option --fly"},
        {{"--script"}, "--script needs FILE"},
        {{"--clock", "soon"}, "bad value for --clock: soon"},
        {{"--set", "=1"}, "bad value for --set: =1"},
        {{"--seed", "-3"}, "bad value for --seed: -3"},
    };
    for (const auto& [arguments, message] : cases) {
        // Fresh for each row, so a message left by one row cannot satisfy the next.
        HostOptions options;
        std::string error;
        EXPECT_FALSE(CommandLine::parse(arguments, options, error));
        EXPECT_EQ(error, message);
    }
}

TEST_F(CommandLineTest, PresetValuesAreStoredAsWhatTheyReadAs) {
    // All values arrive as text; their form decides the stored type: whole number, fraction, truth
    // value, or plain string for the rest.
    ASSERT_TRUE(PresetSettings::apply(
        {{"gems", "250"}, {"bonus", "-1.5"}, {"music", "false"}, {"style", "headIcon_3.png"}}));
    // Dropping the instance makes the next getInstance build a new store, so the checks read what
    // was saved and not what the old object held in memory.
    fw::SettingsStore::destroyInstance();
    auto* store = fw::SettingsStore::getInstance();
    EXPECT_EQ(store->getIntegerForKey("gems"), 250);
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("bonus"), -1.5);
    // The default is true, so only a stored false can pass; a missing key would fail.
    EXPECT_FALSE(store->getBoolForKey("music", true));
    EXPECT_EQ(store->getStringForKey("style"), "headIcon_3.png");
    // The dump must hold these four keys and no others. The truth value comes back as the number
    // 0, so its type is not kept there.
    EXPECT_EQ(tidewick::host::SettingsDump::describeAll(),
              (nlohmann::json{
                  {"bonus", -1.5}, {"gems", 250}, {"music", 0}, {"style", "headIcon_3.png"}}));
}

}  // namespace
