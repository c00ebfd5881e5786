// The autorelease pool frees what nobody retained and keeps what somebody did.
#include "framework/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include "framework/base/RefPtr.h"
#include "framework/scene/Node.h"
#include "support/FrameworkTest.h"

namespace {

// Counts living nodes to show when the pool lets go of them: an unretained node lasts until the
// frame ends, one held by a RefPtr or a parent lasts longer.
class Counted : public fw::Node {
public:
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};

using AutoreleasePoolTest = fwtest::FrameworkTest;

TEST_F(AutoreleasePoolTest, FreesWhatNobodyRetainedAtTheEndOfTheFrame) {
    fw::create<Counted>();
    fw::RefPtr<Counted> kept = fw::create<Counted>();
    EXPECT_EQ(Counted::alive, 2);
    stepFrames(1);
    EXPECT_EQ(Counted::alive, 1);
    // The pool has given up its reference, so the one left is kept's, and clearing it frees the
    // node without another frame.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept = nullptr;
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(AutoreleasePoolTest, ChildrenLiveAsLongAsTheirParent) {
    fw::RefPtr<fw::Node> parent = fw::Node::create();
    parent->addChild(fw::create<Counted>());
    stepFrames(1);
    EXPECT_EQ(Counted::alive, 1);
    parent->removeAllChildren();
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
