// The settings of where the game runs: the settings file's lines, its faults, and options that
// win over it.
#include "shell/GameSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ShellTest.h"

namespace {

using tidewick::GameSettings;

class GameSettingsTest : public fwtest::ShellTest {};

TEST_F(GameSettingsTest, ReadsKeyValueLinesWithCommentsAndSpaces) {
    const std::string path = dataDirectory().file("tidewick.conf");
    std::ofstream(path) << "# where the game runs\n\n"
                           "supportEmail = help@example.org\r\n"
                           "  hostClass=org.example.Host  \n"
                           "serverTimeUrl = http://time.example.org:8080\n";
    std::string error;
    ASSERT_TRUE(GameSettings::get().loadFile(path, error)) << error;
    EXPECT_EQ(GameSettings::get().supportEmail(), "help@example.org");
    EXPECT_EQ(GameSettings::get().hostClass(), "org.example.Host");
    EXPECT_EQ(GameSettings::get().serverTimeUrl(), "http://time.example.org:8080");
    // A command-line option, set afterwards, wins.
    EXPECT_TRUE(GameSettings::get().set("supportEmail", "other@example.org"));
    EXPECT_EQ(GameSettings::get().supportEmail(), "other@example.org");
}

TEST_F(GameSettingsTest, NamesTheLineItCannotTake) {
    const std::pair<const char*, const char*> cases[] = {
        {"supportEmail = a@b\nsupportMail = c@d\n", "2: unknown setting \"supportMail\""},
        {"# fine\nhostClass\n", "2: not a \"key = value\" line"},
        {" = value\n", "1: not a \"key = value\" line"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(GameSettings::get().loadText(text, error));
        EXPECT_EQ(error, message);
    }
    EXPECT_EQ(GameSettings::get().supportEmail(), "a@b");  // lines before the fault are kept
    EXPECT_FALSE(GameSettings::get().set("volume", "3"));
}

TEST_F(GameSettingsTest, AFileThatCannotBeReadSaysSo) {
    std::string error;
    EXPECT_FALSE(GameSettings::get().loadFile(dataDirectory().file("absent.conf"), error));
    EXPECT_NE(error.find("absent.conf: cannot be read"), std::string::npos);
}

}  // namespace
