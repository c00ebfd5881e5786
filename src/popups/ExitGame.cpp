// The exit prompt: building, its buttons and closing.
#include "popups/ExitGame.h"

#include <functional>

#include "framework/base/Director.h"
#include "framework/platform/UrlOpener.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"
#include "shell/GameSound.h"
#include "widgets/PopAnimation.h"

// Asks whether to leave the game, with at most one prompt open at a time. The static flag is what
// create checks; it is set once a prompt is in the scene and cleared when that prompt has finished
// closing or is freed without having closed. No and the close button share one way out, Yes hands
// over to CFunctionalManager, and the banner behind them opens a store link and leaves the prompt
// open.
bool ExitGame::isExistent = false;

namespace {

constexpr const char* kPanelPicture = "exit_game_bg.png";
constexpr const char* kBannerPicture = "exit_game_bg2.png";
constexpr const char* kNoPicture = "exit_no.png";
constexpr const char* kYesPicture = "exit_yes.png";
constexpr fw::Color3B kTitleColor{255, 255, 255};

fw::ui::Button* makeButton(const char* picture, const char* title) {
    auto* button = fw::ui::Button::create(picture, picture);
    button->setTitleText(title);
    button->setTitleFontSize(36);
    button->setTitleColor(kTitleColor);
    return button;
}

}  // namespace

ExitGame* ExitGame::create() {
    fw::Scene* scene = fw::Director::getInstance()->getRunningScene();
    // Callers get null both while a prompt is open and when no scene is running.
    if (isExistent || scene == nullptr) return nullptr;
    ExitGame* prompt = fw::create<ExitGame>();
    if (prompt == nullptr) return nullptr;
    scene->addChild(prompt);
    // Set last, so that a failed creation leaves the flag clear and the next attempt can succeed.
    isExistent = true;
    return prompt;
}

bool ExitGame::init() {
    if (!ModalOverlay::init(true)) return false;
    const fw::Size window = fw::Director::getInstance()->getWinSize();
    _panel = fw::Sprite::create(kPanelPicture);
    _panel->setPosition(window.width / 2, window.height / 2);
    addChild(_panel);
    addButtons();
    PopAnimation::popIn(_panel, 0.0f);
    return true;
}

// A prompt can also leave with its scene (a scene change while it is open): the next Back key
// must then find no prompt open. A prompt that closed itself has said so already, and a newer
// one may be open by the time this one is freed.
ExitGame::~ExitGame() {
    if (!isClosing()) isExistent = false;
}

void ExitGame::addButtons() {
    const fw::Size size = _panel->getContentSize();
    auto* banner = fw::ui::Button::create(kBannerPicture);
    banner->setPosition(size.width / 2, size.height / 2);
    // The banner is stretched over the whole panel, so a tap beside the other buttons opens the
    // link. They are added at order 1, above its 0, to stay on top of it.
    banner->setContentSize(size);
    banner->addClickEventListener(
        [](fw::Ref*) { fw::UrlOpener::open(tidewick::kExitPromptStoreLink); });
    _panel->addChild(banner, 0, kBannerTag);
    auto* no = makeButton(kNoPicture, "No");
    no->setPosition(200, 60);
    no->addClickEventListener([this](fw::Ref*) { close(); });
    _panel->addChild(no, 1, kNoTag);
    auto* yes = makeButton(kYesPicture, "Yes");
    yes->setPosition(520, 60);
    yes->addClickEventListener([](fw::Ref*) {
        GameSound::click();
        CFunctionalManager::getInstance()->exitGame();
    });
    _panel->addChild(yes, 1, kYesTag);
    auto* closeButton =
        fw::ui::Button::create("close.png", "close.png", "", fw::ui::TextureResType::PLIST);
    closeButton->setPosition(710, 530);
    closeButton->addClickEventListener([this](fw::Ref*) { close(); });
    _panel->addChild(closeButton, 1, kCloseTag);
}

void ExitGame::close() {
    if (!beginClosing()) return;
    PopAnimation::popOut(_panel, 0.0f, [this] {
        // Holds the prompt through its own removal, which may release the last reference to it.
        fw::RefPtr<ExitGame> self(this);
        GameSound::click();
        removeFromParent();
        // Cleared only after the pop-out animation, so create still answers null while the old
        // prompt is on its way out.
        isExistent = false;
        ModalOverlay::releaseTextures({kPanelPicture, kBannerPicture, kNoPicture, kYesPicture});
    });
}
