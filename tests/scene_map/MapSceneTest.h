// The fixture of the map scene tests: the real assets and chapter file, a recording host, the
// map's links to other screens filled with recorders, and helpers that open the map, press its
// dots and arrows, and read what it shows.
#pragma once

#include <string>
#include <vector>

#include "support/FrameworkTest.h"
#include "support/RecordingHost.h"

class ChapterData;
class ChooseMissionScene;

namespace fw {
class Node;
}

namespace fwtest {

class MapSceneTest : public FrameworkTest {
protected:
    struct PromptTipAsked {
        int type;
        std::string noticeEvent;
    };

    void SetUp() override;
    void TearDown() override;

    // Runs (or replaces the running scene with) the map on `page` and steps through its entering transition.
    void openMap(int page);
    ChooseMissionScene* map() const { return _map; }
    fw::Node* topBarNode(int tag) const;
    fw::Node* dot(int dotTag) const;
    // Taps the centre of a node as a finger would.
    void press(fw::Node* node);
    void pressDot(int dotTag) { press(dot(dotTag)); }
    bool markerVisible() const;
    fw::Vec2 markerPosition() const;
    // True once the chapter of `sid` was asked to open in the bet scene.
    bool entered(int sid) const;
    int effectsPlayed(const std::string& file) const;

    RecordingHost host;
    std::vector<ChapterData*> chaptersEntered;
    std::vector<PromptTipAsked> promptTips;
    std::vector<std::string> linksUsed;

private:
    void fillLinks();
    ChooseMissionScene* _map = nullptr;
};

}  // namespace fwtest
