// Scripted runs: each command drives the game on the virtual clock; checks that fail and lines
// that cannot be run stop the run with their line number and exit code.
#include "desktop/ScriptRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/base/Clock.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"
#include "framework/ui/Button.h"
#include "framework/ui/Text.h"
#include "framework/ui/TextBMFont.h"
#include "support/FrameworkTest.h"

namespace {

using tidewick::host::ScriptHooks;
using tidewick::host::ScriptRunner;

// Runs short scripts against a small live scene and checks the exit code, the message and what the
// game side received. The fixture's hooks and touch listeners write to `events`, while shots and
// dumps land as files in the data directory, where the tests open them. The node type here reports
// its own text through describeText, which is what the expect and dump commands read. Each script
// gets a new runner, kept after the run so that its message can still be asked for.
class TextNode : public fw::Node {
public:
    std::string text;
    std::string describeText() const override { return text; }
};

// The hooks capture this fixture and write to its `events`, so a test compares one list to see
// what was called, in which order and with which values.
class ScriptRunnerTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        scene = fw::Scene::create();
        runScene(scene);
        hooks.background = [this] { events.push_back("background"); };
        hooks.foreground = [this] { events.push_back("foreground"); };
        hooks.hostResult = [this](int op, int result, bool ok) {
            events.push_back("host " + std::to_string(op) + " " + std::to_string(result) + " " +
                             (ok ? "1" : "0"));
        };
        // A fixed value that the dump test looks for under "settings".
        hooks.settings = [] { return nlohmann::json{{"gems", 100}}; };
        // Writes a small file at the path it is handed, so a test can tell from the file how the
        // runner built that path from the script's plain name. Returning true reports the shot as
        // taken.
        hooks.shot = [this](const std::string& path) {
            events.push_back("shot");
            std::ofstream(path) << "png";
            return true;
        };
    }
    // A node at `box` that records the touches it claims.
    fw::Node* button(fw::Node* parent, int tag, fw::Rect box) {
        auto* node = fw::Node::create();
        node->setPosition(box.origin);
        node->setContentSize(box.size);
        // The tag is the name a script uses for this node: "press 5/9" means the node tagged 9
        // under the one tagged 5.
        parent->addChild(node, 0, tag);
        auto* listener = fw::EventListenerTouchOneByOne::create();
        // A claimed touch goes no further, so one tap on overlapping boxes leaves one event.
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this, node, tag](fw::Touch* touch, fw::Event*) {
            // The listener asks about visibility itself. Returning false leaves the touch to the
            // listeners behind, which is how a hidden box lets a tap through.
            if (!node->isVisibleOnScreen() ||
                !node->getWorldBoundingBox().containsPoint(touch->getLocation())) {
                return false;
            }
            events.push_back("touched " + std::to_string(tag));
            return true;
        };
        fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, node);
        return node;
    }
    int run(const std::string& script) {
        // A new runner starts counting lines at 1 and has no message from an earlier script, so a
        // test may call run several times.
        runner = std::make_unique<ScriptRunner>(hooks, dataDirectory().path());
        return runner->run(script);
    }

    fw::Scene* scene = nullptr;
    ScriptHooks hooks;
    std::unique_ptr<ScriptRunner> runner;
    std::vector<std::string> events;
};

TEST_F(ScriptRunnerTest, WaitsOnTheVirtualClock) {
    const int64_t start = fw::Clock::nowMicros();
    // The comment and the blank line take no time: 1.5 and 0.5 seconds add up to exactly 2000000
    // microseconds.
    EXPECT_EQ(run("# a comment\n\nwait 1.5\nwait 0.5\n"), ScriptRunner::kPassed);
    EXPECT_EQ(fw::Clock::nowMicros() - start, 2000000);
}

// Four lines give three events. Both presses reach the button inside the panel: the second could
// also mean the node at 300, which lies higher but is hidden. The tap at 325 325 falls in that
// hidden box and nobody claims it; the one at 110 110 is inside the panel's button, which spans
// 100 to 150.
TEST_F(ScriptRunnerTest, PressTapsTheTopmostVisibleMatchOfThePath) {
    auto* panel = fw::Node::create();
    scene->addChild(panel, 0, 5);
    button(panel, 9, {100, 100, 50, 50});
    auto* hidden = button(scene, 9, {300, 300, 50, 50});
    hidden->setLocalZOrder(10);
    hidden->setVisible(false);
    EXPECT_EQ(run("press 5/9\npress 9\ntap 325 325\ntap 110 110\n"), ScriptRunner::kPassed);
    EXPECT_EQ(events, (std::vector<std::string>{"touched 9", "touched 9", "touched 9"}));
}

TEST_F(ScriptRunnerTest, ExpectChecksPresenceAndText) {
    auto* label = fw::create<TextNode>();
    label->text = "1,200";
    scene->addChild(label, 0, 3);
    // With a text the node must show exactly that text; without one it is enough that the node is
    // there.
    EXPECT_EQ(run("expect 3 1,200\nexpect 3\n"), ScriptRunner::kPassed);
    EXPECT_EQ(run("wait 0\nexpect 3 1,300\n"), ScriptRunner::kCheckFailed);
    EXPECT_EQ(runner->message(), "line 2: 3 shows \"1,200\", not \"1,300\"");
    // A missing node is a failed check for expect, whereas press on a missing node is a line that
    // cannot run.
    EXPECT_EQ(run("expect 4\n"), ScriptRunner::kCheckFailed);
}

// The text widgets show their text through a label of their own; a check and a dump read it
// from the widget, which carries the tag the layouts give.
TEST_F(ScriptRunnerTest, ExpectAndDumpReadTheTextOfTextWidgetsAndButtonTitles) {
    scene->addChild(fw::ui::Text::create("Lv.1", fw::ui::Widget::kDefaultFont, 20), 0, 31);
    scene->addChild(fw::ui::TextBMFont::create("x6", "ready_go.fnt"), 0, 32);
    auto* button = fw::ui::Button::create();
    button->setTitleText("PLAY AGAIN");
    scene->addChild(button, 0, 33);
    // The title has a space in it, so the text to expect is the rest of the line, not its next
    // word.
    EXPECT_EQ(run("expect 31 Lv.1\nexpect 32 x6\nexpect 33 PLAY AGAIN\ndump texts\n"),
              ScriptRunner::kPassed)
        << runner->message();
    std::ifstream in(dataDirectory().file("texts.json"));
    const auto children = nlohmann::json::parse(in)["scene"]["children"];
    // Stops here on another count, before the children are read by index. They come in the order
    // they were added.
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]["text"], "Lv.1");
    EXPECT_EQ(children[1]["text"], "x6");
    EXPECT_EQ(children[2]["text"], "PLAY AGAIN");
}

TEST_F(ScriptRunnerTest, LinesThatCannotRunStopWithTheirNumber) {
    // Numbers need a range check as well as parsing: 1e9, nan and inf can all be read as numbers
    // but are not from 0 to 86400, the seconds of a day. Names with folders or ".." would put
    // files outside the data directory.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown command \"jump\""},
        {"wait soon\n", "line 1: wait takes a number of seconds from 0 to 86400"},
        {"wait 1e9\n", "line 1: wait takes a number of seconds from 0 to 86400"},
        {"wait nan\n", "line 1: wait takes a number of seconds from 0 to 86400"},
        {"wait inf\n", "line 1: wait takes a number of seconds from 0 to 86400"},
        {"wait -1\n", "line 1: wait takes a number of seconds from 0 to 86400"},
        {"shot ../../x\n", "line 1: shot takes a plain file name"},
        {"shot ..\n", "line 1: shot takes a plain file name"},
        {"dump ../../x\n", "line 1: dump takes a plain file name"},
        {"dump /tmp/x\n", "line 1: dump takes a plain file name"},
        {"tap 1\n", "line 1: tap takes X and Y in design coordinates"},
        {"press 77\n", "line 1: no visible node at 77"},
        {"key home\n",
         "line 1: key takes back, left, right, up, down, enter, space, n, b, pageup, pagedown or "
         "tab"},
        {"host 6 1\n", "line 1: host takes OPERATION RESULT SUCCESS"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(run(script), ScriptRunner::kLineNotRunnable) << script;
        EXPECT_EQ(runner->message(), message);
    }
}

TEST_F(ScriptRunnerTest, HandsLifecycleHostResultsAndShotsToTheHost) {
    EXPECT_EQ(run("background\nforeground\nhost 6 3 0\nshot first\n"), ScriptRunner::kPassed);
    // The shot is noted without its path, which lies in a temporary folder; the next check finds
    // the file by name and shows that the runner added ".png".
    EXPECT_EQ(events, (std::vector<std::string>{"background", "foreground", "host 6 3 0", "shot"}));
    EXPECT_TRUE(std::ifstream(dataDirectory().file("first.png")).good());
}

TEST_F(ScriptRunnerTest, DumpWritesTheTreeAndTheSettings) {
    auto* label = fw::create<TextNode>();
    label->text = "BINGO";
    label->setName("title");
    label->setPosition(10, 20);
    label->setContentSize({30, 40});
    scene->addChild(label, 0, 8);
    // The file is read next, so a failed run has to end the test here.
    ASSERT_EQ(run("dump screen\n"), ScriptRunner::kPassed);
    std::ifstream in(dataDirectory().file("screen.json"));
    const auto json = nlohmann::json::parse(in);
    const auto& child = json["scene"]["children"][0];
    EXPECT_EQ(json["scene"]["type"], "Scene");
    // The type is the bare class name, without the namespace the class is declared in.
    EXPECT_EQ(child["type"], "TextNode");
    EXPECT_EQ(child["tag"], 8);
    EXPECT_EQ(child["name"], "title");
    EXPECT_EQ(child["text"], "BINGO");
    // The box is x, y, width and height: the position 10, 20 followed by the size 30, 40.
    EXPECT_EQ(child["box"], (nlohmann::json{10, 20, 30, 40}));
    EXPECT_EQ(json["settings"]["gems"], 100);
}

}  // namespace
