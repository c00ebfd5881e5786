// The common frame of the two dressing layers (skin shop, head icons): a popup whose layout grows
// in at the window's centre, with a grid of cells inside a scroll view that the finger cannot
// drag, a slider that scrolls it, and a close that shrinks the layout away.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/Ref.h"
#include "framework/ui/Slider.h"
#include "widgets/LayoutPopup.h"

namespace fw {
namespace ui {
class LayoutRoot;
class ScrollView;
}  // namespace ui
}  // namespace fw

class GridPopup : public LayoutPopup {
public:
    static constexpr int kSliderTag = 1;

    // Where the grid's window sits in the layout, how large it is, and where the grid's top
    // starts inside it.
    struct GridWindow {
        fw::Vec2 position;
        fw::Size size;
        float contentTop;
    };

    // Rebuilds the grid from scratch and recomputes scrollExtent.
    virtual void flushContentNode() = 0;
    // The slider's percent moves the grid: its top goes up by percent of scrollExtent.
    void sliderCallBack(fw::Ref* sender, fw::ui::Slider::EventType event);
    // Plays the closing sound, shrinks the layout away and removes the layer.
    void close();

    fw::Node* contentNode = nullptr;  // child of the scroll view
    int scrollExtent = 0;

protected:
    // Builds the frame around the layout `layoutName`; false when the layout is missing.
    bool initPopup(const char* layoutName, const GridWindow& window);
    // The grid's height minus the window's, at least 0.
    void setGridHeight(float height);

private:
    void addScrollView();

    GridWindow _window{};
};
