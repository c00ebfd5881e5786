// The congratulation prompt: one message with an icon over the running scene; closing it
// dispatches the event its caller chose, so that the caller can go on.
#include "popups/PromptTip.h"

#include <cstdio>

#include "config/ChapterData.h"
#include "engine/GameDataManager.h"
#include "framework/actions/RepeatForever.h"
#include "framework/actions/RotateBy.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/Log.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "shell/GameSound.h"
#include "widgets/PopupNodes.h"

namespace {

// Shows one of several fixed messages and reports back by event when it is closed. init builds the
// layout, lowers it, binds the close buttons and shows the message panel; setType then applies the
// row of kPromptTypes that the type number selects, and may switch to the plain panel. close
// shrinks the prompt, and once it has left the screen NoticeUpdate dispatches noticeEvent.
constexpr float kLightTurnSeconds = 0.5f;
// A quarter turn each half second, so the light goes round once in two seconds.
constexpr float kLightTurnDegrees = 90.0f;
// Taken off the height in init and added back for a plain prompt, which so ends up at the layout's
// own height.
constexpr float kPromptDrop = 78.0f;
constexpr float kBonusShiftLeft = 70.0f;
constexpr int kVideoChips = 5;
constexpr int kInstallCoins = 2000;

// With no chapter loaded the award counts as 0, and the message is still shown with that number.
int puzzleAward() {
    ChapterData* chapter = GameDataManager::getInstance()->chapterData.get();
    return chapter ? chapter->puzzleAward : 0;
}

int bonusPot() {
    ChapterData* chapter = GameDataManager::getInstance()->chapterData.get();
    return chapter ? chapter->bonusPot : 0;
}

struct PromptType {
    const char* icon;
    const char* message;  // printf form with one %d, or nullptr for none
    // A function rather than a number, so the chapter's award is read when the prompt is built and
    // not when the table is. It is null just where the message is.
    int (*value)();
    float shiftLeft;  // how far the prompt moves to the left
    bool plain;       // the plain panel (with its own content) instead of the message panel
};

// By type: its icon, its message and where the value of the message comes from.
const PromptType kPromptTypes[] = {
    {"big_chips.png", "Congratulations, you won a puzzle game and got %d chips.", puzzleAward, 0,
     false},
    {"big_coins.png", "Congratulations, you won a bonus game and got $%d.", bonusPot,
     kBonusShiftLeft, false},
    {"big_chips.png", "Congratulations, you got %d chips.", [] { return kVideoChips; }, 0, false},
    {"big_chips.png", nullptr, nullptr, 0, true},
    {"big_coins.png", "Congratulations, you got %d coins.", [] { return kInstallCoins; }, 0, false},
};

// Needs a row with both a message and a value function, so setType checks the message first.
std::string formatMessage(const PromptType& type) {
    // Roomy for the table's texts with an int of up to 11 characters filled in; snprintf would cut
    // a longer one short rather than overrun.
    char text[160];
    std::snprintf(text, sizeof text, type.message, type.value());
    return text;
}

}  // namespace

PromptTip* PromptTip::create(int type, const std::string& noticeEvent, const std::string& text) {
    return fw::create<PromptTip>(type, noticeEvent, text);
}

bool PromptTip::init(int type, const std::string& noticeEvent, const std::string& text) {
    PopupNodes::loadSheet(kSheet);
    if (!initWithLayout(kLayout)) return false;
    fw::ui::LayoutRoot* promptNode = getPanel();
    promptNode->setPositionY(promptNode->getPositionY() - kPromptDrop);
    // Both the panel and the light may be absent from the layout; childAs is relied on to give
    // null then, and the prompt goes without the turning light.
    if (fw::Node* light = PopupNodes::childAs(messagePanel(), kLight)) {
        light->runAction(
            fw::RepeatForever::create(fw::RotateBy::create(kLightTurnSeconds, kLightTurnDegrees)));
    }
    bindCloseButtons();
    // The message panel is the default; setType runs later and changes this only for a plain type.
    showPanels(false);
    this->noticeEvent = noticeEvent;
    setType(type, text);
    return true;
}

fw::Node* PromptTip::messagePanel() const {
    return PopupNodes::childAs(getPanel(), kMessagePanel);
}

void PromptTip::bindCloseButtons() {
    // Both panels' buttons are bound whatever the type, since only the visible panel's button can
    // be pressed. One missing from the layout is skipped.
    auto closeOnClick = [this](fw::ui::Button* button) {
        if (button) button->addClickEventListener([this](fw::Ref*) { close(); });
    };
    closeOnClick(PopupNodes::childAs<fw::ui::Button>(messagePanel(), kCloseButton));
    closeOnClick(PopupNodes::childAs<fw::ui::Button>(PopupNodes::childAs(getPanel(), kPlainPanel),
                                                     kPlainCloseButton));
}

// Shows exactly one of the two panels, as they share the same prompt node.
void PromptTip::showPanels(bool plain) {
    if (fw::Node* panel = PopupNodes::childAs(getPanel(), kPlainPanel)) panel->setVisible(plain);
    if (fw::Node* panel = messagePanel()) panel->setVisible(!plain);
}

void PromptTip::setType(int type, const std::string&) {
    // An unknown type leaves the layout as it was loaded. The prompt can still be closed and still
    // sends its event, so the caller isn't left waiting.
    if (type < 0 || type >= static_cast<int>(std::size(kPromptTypes))) {
        fw::Log::warning("PromptTip", "unknown prompt type " + std::to_string(type));
        return;
    }
    const PromptType& kind = kPromptTypes[type];
    if (auto* icon = PopupNodes::childAs<fw::Sprite>(messagePanel(), kIcon))
        icon->setSpriteFrame(kind.icon);
    auto* message = PopupNodes::childAs<fw::ui::Text>(messagePanel(), kMessage);
    if (message && kind.message) message->setString(formatMessage(kind));
    fw::ui::LayoutRoot* promptNode = getPanel();
    // The shift is relative to the present position: a bonus prompt moves 70 to the left, and
    // calling setType again would move it another 70.
    promptNode->setPositionX(promptNode->getPositionX() - kind.shiftLeft);
    if (kind.plain) {
        showPanels(true);
        // Undoes the drop made in init: -78 + 78 = 0.
        promptNode->setPositionY(promptNode->getPositionY() + kPromptDrop);
    }
}

void PromptTip::close() {
    // closeThen would refuse a second close by itself, but the sound would already have played
    // again.
    if (isClosing()) return;
    GameSound::play(GameSound::kClose);
    // closeThen removes the prompt before it calls this, so the event's listeners find the screen
    // free for whatever they open next.
    closeThen([this](fw::Node*) { NoticeUpdate(); });
}

void PromptTip::NoticeUpdate() {
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(noticeEvent);
    // Called on its own, the prompt leaves the screen here; after the close it has already left.
    fw::RefPtr<PromptTip> self(this);
    removeFromParent();
}
