// The fixture of the action tests: a running scene holding one node to run actions on, the
// number of the current frame, and helpers that record on which frames things happen.
#pragma once

#include <vector>

#include "framework/actions/CallFunc.h"
#include "framework/base/Director.h"
#include "framework/base/RefPtr.h"
#include "framework/scene/Node.h"
#include "framework/scene/Scene.h"
#include "support/FrameworkTest.h"

namespace actiontest {

class ActionTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        scene = fw::Scene::create();
        runScene(scene);
        node = fw::Node::create();
        scene->addChild(node);
    }

    static unsigned long frame() { return fw::Director::getInstance()->getTotalFrames(); }

    // A call that notes the frame it runs on into `frames`.
    static fw::CallFunc* recordFrame(std::vector<unsigned long>& frames) {
        return fw::CallFunc::create([&frames] { frames.push_back(frame()); });
    }

    // Frames numbered from `start`: {start + offsets...}.
    static std::vector<unsigned long> framesAfter(unsigned long start,
                                                  std::vector<unsigned long> offsets) {
        for (auto& offset : offsets)
            offset += start;
        return offsets;
    }

    fw::Scene* scene = nullptr;
    fw::Node* node = nullptr;
};

}  // namespace actiontest
