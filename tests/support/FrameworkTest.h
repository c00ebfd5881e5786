// The fixture every framework and game test starts from: a virtual clock at a fixed date, a fresh
// data directory, a fresh director, and helpers that step frames and inject input the way the
// host does. Everything the test made is torn down, so leak checks see only real leaks.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "framework/base/Event.h"
#include "framework/base/FrameStepper.h"
#include "framework/base/Geometry.h"
#include "support/TempDirectory.h"

namespace fw {
class Node;
class Scene;
}  // namespace fw

namespace fwtest {

// 2026-01-01 00:00:00 UTC, the date every test starts at.
inline constexpr int64_t kTestEpochMicros = 1767225600LL * 1000000;

class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps `frames` frames of exactly 1/60 s each (the clock advances, then the frame runs).
    void stepFrames(int frames);
    // Steps as many whole frames as `seconds` takes (rounded to the nearest frame).
    void stepSeconds(double seconds);
    // Runs `scene` as the first scene and steps one frame so that it has entered.
    void runScene(fw::Scene* scene);

    // Input, delivered by the next frame.
    void touchBegin(fw::Vec2 designPoint, int id = 0);
    void touchMove(fw::Vec2 designPoint, int id = 0);
    void touchEnd(fw::Vec2 designPoint, int id = 0);
    // Began and ended at the point, delivered by stepping one frame.
    void tap(fw::Vec2 designPoint);
    // Taps the centre of the node as it stands on screen (a missing node fails the test).
    void tapNode(const fw::Node* node);
    void pressKey(fw::KeyCode code);

    const TempDirectory& dataDirectory() const { return *_dataDirectory; }

private:
    std::unique_ptr<TempDirectory> _dataDirectory;
    fw::FrameStepper _stepper;
};

// Follows a path of tags from `root` down; nullptr when a step is missing.
fw::Node* findByTagPath(fw::Node* root, std::initializer_list<int> tags);

}  // namespace fwtest
