// The options panel opened from the settings panel: switches for "Numbers on daubs" and "Bold
// marks", each saved with the profile as soon as it is flipped, and a close button.
#pragma once

#include "widgets/LayoutPopup.h"

class OptionsPopup : public LayoutPopup {
public:
    static constexpr int kZOrder = 99;
    static constexpr const char* kLayout = "options.csb";
    static constexpr int kNumbersOnDaubsTag = 1;
    static constexpr int kBoldMarksTag = 2;
    static constexpr int kCloseTag = 3;

    // Builds the panel over the running scene and lets it grow in.
    static OptionsPopup* open();
    bool init() override;

private:
    void bindSwitch(int tag, bool* option);
    void showSwitch(int tag, bool on);
    void close();
};
