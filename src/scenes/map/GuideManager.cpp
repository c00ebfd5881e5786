// The tutorial of the first minutes: which step each screen shows, the dimmed overlay with its
// undimmed hole, the typed texts, and the hand-overs to the bet scene and the guided round.
#include "scenes/map/GuideManager.h"

#include <memory>
#include <vector>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/actions/CallFunc.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/MoveBy.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/Sequence.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerTouchOneByOne.h"
#include "framework/base/Log.h"
#include "framework/platform/SettingsScope.h"
#include "framework/platform/SettingsStore.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/ClippingNode.h"
#include "framework/scene/LayerColor.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/Text.h"
#include "profile/User.h"
#include "shell/GameSound.h"
#include "shell/Navigator.h"
#include "widgets/ModalOverlay.h"

namespace {

constexpr const char* kLogTag = "GuideManager";
constexpr int kTypedText = 154;
constexpr int kStepOneText = 212;

// Which steps a guide index shows: up to `lastIndex`, the screens' steps from `firstStep` to 7.
struct StepBand {
    int lastIndex;
    int firstStep;
};
// The first band whose lastIndex is not below the index decides, so the rows must stay in rising
// order. Index 0 or 1 accepts steps 0 to 7, index 2 or 3 steps 2 to 7, and 4 to 7 steps 4 to 7;
// index 8 matches no row and shows nothing.
constexpr StepBand kBands[] = {{1, 0}, {3, 2}, {7, 4}};

// The first index of each hand-over band: 2..3 to the bet scene, 4..6 to the guided round.
constexpr int kFirstBetSceneIndex = 2;
constexpr int kLastBetSceneIndex = 3;
constexpr int kFirstGuidedRoundIndex = 4;
// Index 7 lies outside both hand-over bands: a screen offering a step below 4 then only has its
// overlay closed.
constexpr int kLastGuidedRoundIndex = 6;

// Each arrow picture points one way; it bobs that way and back to draw the eye to the hole.
struct ArrowBob {
    const char* picture;
    fw::Vec2 reach;
};
const ArrowBob kArrowBobs[] = {
    {"arrow_1.png", {10, 0}}, {"arrow_2.png", {0, -10}}, {"arrow_3.png", {0, 10}}};
constexpr float kBobSeconds = 0.45f;

void bob(fw::Node* arrow, const std::string& picture) {
    for (const ArrowBob& entry : kArrowBobs) {
        if (picture != entry.picture) continue;
        // The second move undoes the first, so the arrow ends each round trip of 0.9 s where it
        // began and does not drift.
        arrow->runAction(fw::RepeatForever::create(
            fw::Sequence::create(fw::MoveBy::create(kBobSeconds, entry.reach),
                                 fw::MoveBy::create(kBobSeconds, -entry.reach))));
    }
}

bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

// Rows are picked by guideIndex, not by the step a screen passes in. The fields follow Step:
// layout, panel position, hole corner, hole size, text tag, arrow picture, arrow position. In row
// 1 the hole runs from (1114, 5) to (1302, 133). An empty arrow name means no arrow, and the row's
// arrow position is then unused.
const GuideManager::Step GuideManager::steps[kStepCount] = {
    {"guide_0.csb", {698, 385}, {-1, -1}, {0, 0}, kTypedText, "", {-1, -1}},
    {"guide_1.csb", {698, 385}, {1114, 5}, {188, 128}, kStepOneText, "arrow_1.png", {1055, 93}},
    {"guide_2.csb", {698, 385}, {0, 0}, {250, 72}, kTypedText, "arrow_3.png", {1088, 621}},
    {"guide_3.csb", {698, 385}, {745, 62}, {184, 93}, kTypedText, "arrow_1.png", {692, 113}},
    {"guide_4.csb", {703, 362}, {-1, -1}, {0, 0}, kNoText, "", {-1, -1}},
    {"guide_5.csb", {698, 385}, {930, 631}, {260, 80}, kTypedText, "arrow_3.png", {1060, 579}},
    {"guide_6.csb", {698, 385}, {1150, 228}, {167, 167}, kTypedText, "arrow_2.png", {1234, 450}},
    {"guide_7.csb", {658, 400}, {353, 10}, {459, 76}, kTypedText, "arrow_2.png", {580, 150}},
};

GuideManager* GuideManager::g_Instance = nullptr;

// guideIndex is a reference to the profile's static value, so changing it here changes the profile
// at once, and a value loaded later is seen here too.
GuideManager::GuideManager() : guideIndex(User::guideIndex) {}

GuideManager* GuideManager::getInstance() {
    if (g_Instance == nullptr) g_Instance = new GuideManager();
    return g_Instance;
}

void GuideManager::destroyInstance() {
    if (g_Instance == nullptr) return;
    g_Instance->release();
    g_Instance = nullptr;
}

// The step only says how far the screen may go; guideIndex picks the panel. On the map, with step
// 0, index 0 shows row 0 and becomes 1, the button shows row 1 and makes it 2, and the next press
// finds step 0 below the band's first step 2, so it goes to the bet scene. A screen offering step
// 4 gets rows 4 to 7 in the same way, and the press at index 8 closes the guide.
int GuideManager::checkGuide(int step, fw::Node* node) {
    User::Instance();  // the index is the profile's: it must have been read first
    if (showsStep(step)) return showStep(step, node);
    if (within(guideIndex, kFirstBetSceneIndex, kLastBetSceneIndex)) {
        handOverToBetScene();
    } else if (within(guideIndex, kFirstGuidedRoundIndex, kLastGuidedRoundIndex)) {
        startGuidedRound();
    } else {
        closeGuide();
    }
    return 0;
}

bool GuideManager::showsStep(int step) const {
    for (const StepBand& band : kBands) {
        if (guideIndex <= band.lastIndex) return within(step, band.firstStep, kStepCount - 1);
    }
    return false;
}

int GuideManager::showStep(int step, fw::Node* node) {
    if (node == nullptr) {
        fw::Log::warning(kLogTag, "a guide step asked for without a screen to show it over");
        return 0;
    }
    guideStepArg = step;
    guideTarget = node;
    if (guideIndex == kFirstBetSceneIndex) {
        // The bet scene's own step is passed over: its panel is the next one.
        advanceTo(kLastBetSceneIndex);
        // The index is 3 now, so this second pass skips the branch above and builds row 3; it
        // cannot recurse again.
        return checkGuide(step, node);
    }
    // The overlay must be built before the index advances, because createLayer reads the row at
    // guideIndex. From then on the panel on screen is row guideIndex - 1. As the new index is
    // saved at once, a restart goes on after the panel that was already shown.
    createLayer();
    advanceTo(guideIndex + 1);
    return 1;
}

void GuideManager::advanceTo(int index) {
    guideIndex = index;
    User::Instance()->saveUserData();
}

void GuideManager::handOverToBetScene() {
    // Only the manager's references go; the overlay itself stays a child of the screen it covers.
    // Without this the next screen's createLayer would try to remove it.
    forgetOverlay();
    ChapterData* chapter = firstChapter();
    if (chapter != nullptr) Navigator::showBet(chapter);
}

void GuideManager::startGuidedRound() {
    forgetOverlay();
    ChapterData* chapter = firstChapter();
    if (chapter == nullptr) return;
    chargeGuidedRoundOnce();
    GameDataManager::getInstance()->prepareRound(chapter, kGuidedRoundBet, kGuidedRoundCards);
    Navigator::showPlay(chapter);
}

// Paid for even when the player has fewer chips, and only once: a restart during the guided
// round plays it again without a second charge. The mark is saved with the charge.
void GuideManager::chargeGuidedRoundOnce() {
    auto* store = fw::SettingsStore::getInstance();
    if (store->getBoolForKey(kGuidedRoundPaidKey, false)) return;
    // The scope lasts to the end of the function, so it spans both the mark and the charge.
    fw::SettingsScope scope;
    store->setBoolForKey(kGuidedRoundPaidKey, true);
    User::Instance()->addChips(-kGuidedRoundChips, "guide");
}

void GuideManager::closeGuide() {
    if (guideOverlay) {
        removeOverlay();
        forgetOverlay();
    }
    // The event goes out even when no overlay was open, so a screen that asks after the guide has
    // ended still hears that it is over.
    if (guideIndex >= kGuideOverIndex) {
        fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kEventGuideOver);
    }
}

void GuideManager::createLayer() {
    // The method is public and indexes the table, so a missing target or an index of 8, the
    // finished guide, has to stop here.
    if (guideTarget == nullptr || !within(guideIndex, 0, kStepCount - 1)) {
        fw::Log::warning(kLogTag, "no guide step to build");
        return;
    }
    // The old overlay goes first, so that two panels never stack up on the same screen.
    if (guideOverlay) removeOverlay();
    const Step& step = steps[guideIndex];
    fw::Node* overlay = fw::Node::create();
    guideTarget->addChild(overlay, kOverlayZOrder);
    ModalOverlay::swallowAllTouches(overlay);
    overlay->addChild(createDimmedScreen(step));
    addPanel(overlay, step);
    if (fw::Sprite* arrow = *step.arrowName ? fw::Sprite::create(step.arrowName) : nullptr) {
        arrow->setPosition(step.arrowPos);
        overlay->addChild(arrow);
        bob(arrow, step.arrowName);
    }
    guideOverlay = overlay;
}

void GuideManager::removeOverlay() {
    // Removing cleans the overlay up, which takes its touch listeners with it.
    guideOverlay->removeFromParent();
    // Both callers come here with the index already one past the shown panel, hence the minus one.
    // At index 0 this asks for row -1 and gets an empty name.
    const char* previousArrow = arrowNameOf(guideIndex - 1);
    if (*previousArrow) fw::TextureCache::getInstance()->removeTextureForKey(previousArrow);
}

void GuideManager::forgetOverlay() {
    guideOverlay = nullptr;
    guideTarget = nullptr;
}

fw::Node* GuideManager::createDimmedScreen(const Step& step) {
    // The dim layer covers the window; the inverted clipping node leaves the hole undimmed.
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    fw::LayerColor* dim = fw::LayerColor::create(kDimColor, window.width, window.height);
    // The dim layer is placed relative to the clipping node, so the offset is taken back: with the
    // node at (1114, 5) the layer sits at (-1114, -5) and starts at the overlay's origin again.
    dim->setPosition(fw::Vec2(0, 0) - step.clipPos);
    // This layer serves as the stencil: its shape counts and its colour is not seen. A size of 0 x
    // 0 cuts nothing out.
    fw::LayerColor* hole = fw::LayerColor::create(fw::Color4B(0, 0, 0, 255), step.clipSize.width,
                                                  step.clipSize.height);
    fw::ClippingNode* clip = fw::ClippingNode::create(hole);
    clip->setInverted(true);
    clip->setAnchorPoint(fw::Vec2(0, 0));
    clip->setPosition(step.clipPos);
    clip->addChild(dim);
    return clip;
}

void GuideManager::addPanel(fw::Node* overlay, const Step& step) {
    fw::Node* panel = fw::ui::LayoutLoader::createNode(step.dataFile);
    if (panel == nullptr) return;
    panel->setPosition(step.bgPos);
    overlay->addChild(panel);
    auto* text = step.textTag == kNoText
                     ? nullptr
                     : dynamic_cast<fw::ui::Text*>(panel->getChildByTag(step.textTag));
    if (text != nullptr) {
        // The wording comes from the layout. It is cleared right away because the first typing
        // step waits for one delay, during which the full text would show.
        const std::string string = text->getString();
        text->setString("");
        MakeWrite(text, string);
    }
    if (auto* button = dynamic_cast<fw::ui::Button*>(panel->getChildByTag(kStepButtonTag))) {
        button->addClickEventListener([this](fw::Ref*) {
            GameSound::click();
            // Step and target are the ones last passed in, while guideIndex has moved on since;
            // that is why the same call leads to the next panel.
            checkGuide(guideStepArg, guideTarget);
        });
    }
}

void GuideManager::MakeWrite(fw::ui::Text* text, const std::string& string) {
    // An empty text has nothing to type (and no pace to type it at).
    if (text == nullptr || string.empty()) return;
    // A text of 26 bytes gets 0.05 s for each. The loop below makes 27 states, from empty to
    // complete, so typing takes 1.35 s.
    const float byteSeconds = kTypingSeconds / static_cast<float>(string.size());
    // The callbacks run after this method has returned, so they share ownership of one copy
    // instead of referring to the parameter.
    auto shared = std::make_shared<const std::string>(string);
    std::vector<fw::FiniteTimeAction*> actions;
    for (size_t shown = 0; shown <= string.size(); ++shown) {
        actions.push_back(fw::DelayTime::create(byteSeconds));
        actions.push_back(fw::CallFunc::create([text, shared, shown] {
            text->setString(shared->substr(0, shown));
            if (shown == 0) PlayWrite();
        }));
    }
    text->runAction(fw::Sequence::create(actions));
}

void GuideManager::PlayWrite() {
    GameSound::play(kWriteSound);
}

// An index outside the table gives an empty string, never null, so callers may test the first
// character directly.
const char* GuideManager::arrowNameOf(int index) {
    return within(index, 0, kStepCount - 1) ? steps[index].arrowName : "";
}

// The chapter stays owned by the engine's list. Callers must expect null, which covers both an
// empty list and an empty first entry.
ChapterData* GuideManager::firstChapter() {
    GameDataManager* engine = GameDataManager::getInstance();
    if (engine->chapterList.empty() || !engine->chapterList.front()) {
        fw::Log::warning(kLogTag, "no chapter to guide the player into");
        return nullptr;
    }
    return engine->chapterList.front().get();
}
