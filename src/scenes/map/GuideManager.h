// The tutorial that leads a new player through the first minutes: two panels on the map, one on
// the bet scene, a guided first round (chapter 1, bet 1, one card) and four panels over the play
// scene before that round starts. Each panel dims the screen except for one rectangle, types its
// text out and has a button that moves on. The progress is the profile's guide index, so an
// interrupted guide resumes where it stopped.
#pragma once

#include <string>

#include "framework/base/Color.h"
#include "framework/base/Geometry.h"
#include "framework/base/Ref.h"
#include "framework/base/RefPtr.h"
#include "shell/GameConstants.h"

class ChapterData;

namespace fw {
class Node;
namespace ui {
class Text;
}
}  // namespace fw

class GuideManager : public fw::Ref {
public:
    static constexpr int kStepCount = 8;
    // The index at which the guide is over.
    static constexpr int kGuideOverIndex = 8;
    static constexpr int kGuidedRoundChips = 10;
    // Set once the guided round's chips were taken.
    static constexpr const char* kGuidedRoundPaidKey = "guidedRoundPaid";
    static constexpr int kGuidedRoundBet = 1;
    static constexpr int kGuidedRoundCards = 1;
    static constexpr int kStepButtonTag = 136;
    static constexpr int kNoText = -1;
    // Above everything a screen adds at its default depth, below nothing of the screen's own.
    static constexpr int kOverlayZOrder = 1000;
    static constexpr fw::Color4B kDimColor{0, 0, 0, 175};
    static constexpr float kTypingSeconds = 1.3f;
    static constexpr const char* kEventGuideOver = tidewick::kEventGuideOver;
    static constexpr const char* kWriteSound = "writeSound.mp3";

    // One step of the guide: its layout and where the panel sits, the undimmed rectangle (a
    // size of 0 x 0 dims the whole screen), the text node to type, and the optional arrow.
    struct Step {
        const char* dataFile;
        fw::Vec2 bgPos;
        fw::Vec2 clipPos;
        fw::Size clipSize;
        int textTag;
        const char* arrowName;
        fw::Vec2 arrowPos;
    };
    static const Step steps[kStepCount];

    static GuideManager* getInstance();
    // Frees the manager; only tests and the end of the process do this.
    static void destroyInstance();

    // Shows the step due for a screen that offers `step` over `node`: 1 when a panel is shown,
    // else 0 (after handing the player over to the bet scene or the guided round, or closing
    // the guide).
    int checkGuide(int step, fw::Node* node);
    // Builds the overlay of step guideIndex over guideTarget.
    void createLayer();

    // Types `string` into `text` one byte at a time over 1.3 s (plus one byte's pause).
    static void MakeWrite(fw::ui::Text* text, const std::string& string);
    static void PlayWrite();

    // The next step to show, 0..8; the profile's own value, so it is saved with the profile.
    int& guideIndex;
    fw::RefPtr<fw::Node> guideOverlay;
    fw::Node* guideTarget = nullptr;  // not owned; the overlay lives inside it
    int guideStepArg = -1;

private:
    GuideManager();

    bool showsStep(int step) const;
    int showStep(int step, fw::Node* node);
    void advanceTo(int index);
    void handOverToBetScene();
    void startGuidedRound();
    void chargeGuidedRoundOnce();
    void closeGuide();
    // Takes the shown overlay off its screen and drops the previous step's arrow picture.
    void removeOverlay();
    void forgetOverlay();
    static fw::Node* createDimmedScreen(const Step& step);
    void addPanel(fw::Node* overlay, const Step& step);
    static const char* arrowNameOf(int index);
    static ChapterData* firstChapter();

    static GuideManager* g_Instance;
};
