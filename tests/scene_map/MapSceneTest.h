// The fixture of the map scene tests: the real assets and chapter file, a recording host, the
// guide already done, the map's links to screens still to come filled with recorders, and helpers
// that open the map, press its dots and arrows, and read what it shows.
#pragma once

#include <string>
#include <vector>

#include "framework/base/RefPtr.h"
#include "scenes/map/ChooseMissionScene.h"
#include "support/FrameworkTest.h"
#include "support/LogCapture.h"
#include "support/RecordingHost.h"

namespace fw {
class Node;
}

namespace fwtest {

class MapSceneTest : public FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs (or replaces the running scene with) the map on `page` and steps through its entering
    // transition.
    // The daily lucky offer that opens at random on three maps in ten is taken away at once
    // unless `keepOffer`, so that it does not cover the map under test.
    void openMap(int page, bool keepOffer = false);
    // The map opened last; held, so that it outlives its replacement by another scene.
    ChooseMissionScene* map() const { return _map.get(); }
    fw::Node* topBarNode(int tag) const;
    fw::Node* dot(int dotTag) const;
    // Taps the centre of a node as a finger would.
    void press(fw::Node* node);
    void pressDot(int dotTag) { press(dot(dotTag)); }
    bool markerVisible() const;
    fw::Vec2 markerPosition() const;
    // The sid of the chapter whose bet scene took the map's place (after one more frame), or 0.
    int enteredChapter();
    // How many direct children of `parent` are of type T (popups and layers the map opened).
    template <class T>
    static int shown(fw::Node* parent) {
        int count = 0;
        for (fw::Node* child : parent ? parent->getChildren() : std::vector<fw::Node*>())
            count += dynamic_cast<T*>(child) != nullptr;
        return count;
    }
    static fw::Node* runningScene();
    int effectsPlayed(const std::string& file) const;
    // The messages of the prompt tips on the running scene, each with the event it sends when
    // it closes ("message|event").
    std::vector<std::string> promptTips() const;

    // The map runs without a single warning (missing pictures, layouts, fonts or nodes).
    LogCapture log;
    RecordingHost host;

private:
    fw::RefPtr<ChooseMissionScene> _map;
};

}  // namespace fwtest
