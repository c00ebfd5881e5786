// The settings panel: sound switches, support, exit, options, statistics and close.
#include "scenes/map/SettingsPopup.h"

#include "framework/base/Director.h"
#include "framework/scene/Menu.h"
#include "framework/scene/MenuItemSprite.h"
#include "framework/scene/Scene.h"
#include "profile/User.h"
#include "scenes/map/OptionsPopup.h"
#include "scenes/map/PlayerStatsPopup.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameSound.h"
#include "shell/Navigator.h"
#include "widgets/ModalOverlay.h"
#include "widgets/PopAnimation.h"

namespace {

// The switches' touch area, larger than their picture.
constexpr fw::Size kSwitchArea(254, 77);
// A pressed button shows its picture a little darker.
constexpr fw::Color3B kPressedTint{190, 190, 190};

const char* switchFrame(bool on) {
    return on ? "btn_on.png" : "btn_off.png";
}

}  // namespace

SettingsPopup* SettingsPopup::open() {
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return nullptr;
    SettingsPopup* popup = fw::create<SettingsPopup>();
    if (popup != nullptr) scene->addChild(popup);
    return popup;
}

// Builds the panel in code: one menu holds the touch items, while the switch pictures are children
// of the panel itself. The shared frames are loaded first because the switches and the close
// button take their pictures from them by name. The opening animation comes last, when all the
// parts are in place.
bool SettingsPopup::init() {
    ModalOverlay::loadSharedFrames();
    if (!initWithSpriteFrameName("setting_bg.png")) return false;
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    setPosition(window.width / 2, window.height / 2);
    ModalOverlay::swallowAllTouches(this);
    _menu = fw::Menu::create();
    // With the menu at the panel's origin, an item and a picture given the same position lie on
    // the same spot.
    _menu->setPosition(0, 0);
    addChild(_menu, 1, kMenuTag);
    // Both settings are static members of User, so the pointers kept by the switches stay valid
    // however long the panel lives. Only the music switch asks for the music to be started again.
    addSwitch(kEffectsSwitchTag, fw::Vec2(520, 330), &User::g_effect_on, false);
    addSwitch(kMusicSwitchTag, fw::Vec2(520, 228), &User::g_music_on, true);
    addButton(kCloseTag, fw::Vec2(669, 475), "close.png", &SettingsPopup::close);
    addButton(kSupportTag, fw::Vec2(500, 85), "support.png", &SettingsPopup::askForSupport);
    addButton(kExitTag, fw::Vec2(200, 85), "exit_game.png", &SettingsPopup::openExitPrompt);
    addButton(kOptionsTag, fw::Vec2(71, 475), "options.png", &SettingsPopup::openOptions);
    addButton(kStatsTag, fw::Vec2(150, 475), "stats.png", &SettingsPopup::openStats);
    PopAnimation::popIn(this, kOpeningScale);
    return true;
}

// A switch is two nodes at one position: a picture under the panel, and a menu item without a
// picture that takes touches over a larger area. The item carries `tag` itself and the picture
// `tag` plus kSwitchPictureOffset, by which showSwitch finds it again.
void SettingsPopup::addSwitch(int tag, fw::Vec2 position, bool* setting, bool restartsMusic) {
    fw::Sprite* picture = fw::Sprite::createWithSpriteFrameName(switchFrame(*setting));
    picture->setPosition(position);
    addChild(picture, 0, tag + kSwitchPictureOffset);
    fw::MenuItem* area = fw::MenuItem::create(
        [this, tag, setting, restartsMusic](fw::Ref*) { flip(tag, setting, restartsMusic); });
    area->setContentSize(kSwitchArea);
    area->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    area->setPosition(position);
    _menu->addChild(area, 0, tag);
}

void SettingsPopup::addButton(int tag, fw::Vec2 position, const std::string& frame,
                              void (SettingsPopup::*action)()) {
    // A second sprite of the same frame, so that the tint darkens the pressed look and leaves the
    // normal one as it is.
    fw::Sprite* pressed = fw::Sprite::createWithSpriteFrameName(frame);
    pressed->setColor(kPressedTint);
    fw::MenuItem* item =
        fw::MenuItemSprite::create(fw::Sprite::createWithSpriteFrameName(frame), pressed,
                                   [this, action](fw::Ref*) { (this->*action)(); });
    item->setAnchorPoint(fw::Vec2(0.5f, 0.5f));
    item->setPosition(position);
    // The item is named after its picture without the ending: "exit_game.png" gives "exit_game".
    item->setName(frame.substr(0, frame.find('.')));
    _menu->addChild(item, 0, tag);
}

void SettingsPopup::flip(int tag, bool* setting, bool restartsMusic) {
    GameSound::click();
    *setting = !*setting;
    // Saved at once, so that a switch survives the game ending before the next save.
    User::Instance()->saveUserData();
    // This comes after the flip and runs whether music was turned on or off, so the call finds the
    // new setting in place.
    if (restartsMusic) CFunctionalManager::getInstance()->playBackGround("background.mp3");
    showSwitch(tag, *setting);
}

void SettingsPopup::showSwitch(int tag, bool on) {
    // The picture is looked up under the panel, not in the menu, where the plain tag belongs to
    // the touch area.
    if (auto* picture = dynamic_cast<fw::Sprite*>(getChildByTag(tag + kSwitchPictureOffset)))
        picture->setSpriteFrame(switchFrame(on));
}

void SettingsPopup::close() {
    // A second press during the closing animation would start another one and a second removal;
    // the flag lets only the first through.
    if (_closing) return;
    _closing = true;
    ModalOverlay::stopControls(this);
    GameSound::play(GameSound::kClose);
    // The removal is handed over as a callback, so the panel is still in the scene while it
    // shrinks.
    PopAnimation::popOut(this, kClosedScale, [this] { removeFromParent(); });
}

void SettingsPopup::askForSupport() {
    GameSound::click();
    CFunctionalManager::getInstance()->SendEmail("");
}

void SettingsPopup::openExitPrompt() {
    GameSound::click();
    Navigator::openExitGame();
}

void SettingsPopup::openOptions() {
    // A panel that is already closing opens nothing more. Otherwise it stays open beneath the
    // options, which join the scene at a higher z order.
    if (_closing) return;
    GameSound::click();
    OptionsPopup::open();
}

void SettingsPopup::openStats() {
    // The same guard as for the options: no statistics are opened over a panel on its way out.
    if (_closing) return;
    GameSound::click();
    PlayerStatsPopup::open();
}
