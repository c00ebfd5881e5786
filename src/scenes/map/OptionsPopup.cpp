// The options panel: its two switches, saved with the profile, and its close button.
#include "scenes/map/OptionsPopup.h"

#include "framework/base/Director.h"
#include "framework/scene/Scene.h"
#include "framework/ui/Button.h"
#include "profile/User.h"
#include "shell/GameSound.h"

OptionsPopup* OptionsPopup::open() {
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return nullptr;
    OptionsPopup* popup = fw::create<OptionsPopup>();
    if (popup != nullptr) scene->addChild(popup, kZOrder);
    return popup;
}

bool OptionsPopup::init() {
    // The switches and the close button are frames of the popups' shared sheet.
    ModalOverlay::loadSharedFrames();
    if (!initWithLayout(kLayout)) return false;
    User* user = User::Instance();
    bindSwitch(kNumbersOnDaubsTag, &user->numbersOnDaubs);
    bindSwitch(kBoldMarksTag, &user->boldMarks);
    bindButton(kCloseTag, [this] { close(); });
    return true;
}

void OptionsPopup::bindSwitch(int tag, bool* option) {
    showSwitch(tag, *option);
    bindButton(tag, [this, tag, option] {
        GameSound::click();
        *option = !*option;
        // Saved at once, so that an option survives the game ending before the next save.
        User::Instance()->saveUserData();
        showSwitch(tag, *option);
    });
}

void OptionsPopup::showSwitch(int tag, bool on) {
    const char* frame = on ? "btn_on.png" : "btn_off.png";
    if (fw::ui::Button* button = getButton(tag))
        button->loadTextures(frame, frame, "", fw::ui::TextureResType::PLIST);
}

void OptionsPopup::close() {
    GameSound::play(GameSound::kClose);
    closeThen(nullptr);
}
