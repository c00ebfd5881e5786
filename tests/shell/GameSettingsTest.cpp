// The settings of where the game runs: the settings file's lines and their faults, the game's
// keys taken from what the host read, and options that win over the file.
#include "shell/GameSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ShellTest.h"

namespace {

using tidewick::GameSettings;

class GameSettingsTest : public fwtest::ShellTest {};

TEST_F(GameSettingsTest, ReadsKeyValueLinesWithCommentsAndSpaces) {
    const std::string path = dataDirectory().file("tidewick.conf");
    // The text mixes the forms a reader must take: a comment, an empty line, a Windows line end,
    // spaces around the line, no spaces around the equals sign, colons inside a value and a key
    // with nothing after the sign.
    std::ofstream(path) << "# where the game runs\n\n"
                           "supportEmail = help@example.org\r\n"
                           "  hostClass=org.example.Host  \n"
                           "serverTimeUrl = http://time.example.org:8080\n"
                           "purchases = decline\n"
                           "photo =\n";
    // Reading only fills this map; nothing reaches the game's settings until setAll() is called.
    GameSettings::Values values;
    std::string error;
    ASSERT_TRUE(GameSettings::readFile(path, values, error)) << error;
    EXPECT_EQ(values, (GameSettings::Values{{"supportEmail", "help@example.org"},
                                            {"hostClass", "org.example.Host"},
                                            {"serverTimeUrl", "http://time.example.org:8080"},
                                            {"purchases", "decline"},
                                            {"photo", ""}}));
    // The map also holds the host's keys, purchases and photo, and may be handed over whole.
    GameSettings::get().setAll(values);
    EXPECT_EQ(GameSettings::get().supportEmail(), "help@example.org");
    EXPECT_EQ(GameSettings::get().hostClass(), "org.example.Host");
    EXPECT_EQ(GameSettings::get().serverTimeUrl(), "http://time.example.org:8080");
    // A command-line option, set afterwards, wins; the host's own keys are not the game's.
    EXPECT_TRUE(GameSettings::get().set("supportEmail", "other@example.org"));
    EXPECT_EQ(GameSettings::get().supportEmail(), "other@example.org");
    // set() answers false for a key that is not the game's, so a caller can tell such an option
    // apart and pass it elsewhere.
    EXPECT_FALSE(GameSettings::get().set("purchases", "accept"));
    EXPECT_FALSE(GameSettings::isGameKey("purchases"));
}

TEST_F(GameSettingsTest, NamesTheLineItCannotTakeAndKeepsTheLinesBefore) {
    // Lines are counted from 1, so the fault in the second line is reported as 2. An empty key is
    // refused, although an empty value is accepted, as the test above shows.
    const std::pair<const char*, const char*> cases[] = {
        {"supportEmail = a@b\nhostClass\n", "2: not a \"key = value\" line"},
        {" = value\n", "1: not a \"key = value\" line"},
    };
    for (const auto& [text, message] : cases) {
        // Made anew for each case, so no text is left from the one before.
        GameSettings::Values values;
        std::string error;
        EXPECT_FALSE(GameSettings::readText(text, values, error));
        EXPECT_EQ(error, message);
    }
    GameSettings::Values values;
    std::string error;
    // The values are filled in line by line, so after a failure the map holds what came before the
    // fault. A caller that wants all or nothing must go by the result and not by the map.
    GameSettings::readText("supportEmail = a@b\nbroken\n", values, error);
    EXPECT_EQ(values, (GameSettings::Values{{"supportEmail", "a@b"}}));
}

TEST_F(GameSettingsTest, AFileThatCannotBeReadSaysSo) {
    GameSettings::Values values;
    std::string error;
    EXPECT_FALSE(GameSettings::readFile(dataDirectory().file("absent.conf"), values, error));
    // Only the end of the message is looked for, because the data directory's path stands before
    // the file name.
    EXPECT_NE(error.find("absent.conf: cannot be read"), std::string::npos);
}

}  // namespace
