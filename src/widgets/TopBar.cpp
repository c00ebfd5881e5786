// The shared top bar: layout, shop shortcuts, counters, experience bar and host results.
#include "widgets/TopBar.h"

#include "framework/actions/ActionFloat.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/ProgressTimer.h"
#include "framework/scene/Scene.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/RequiredNodes.h"
#include "framework/ui/Text.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"
#include "shell/GameSound.h"
#include "shell/Navigator.h"
#include "shell/OperationResult.h"

namespace {

// Loads one layout and fills it from the User singleton. init wires the buttons, hides what the
// place does not use and registers two custom event listeners; from then on the bar updates itself
// through refresh as events arrive. Layout parts are fetched by tag through part() and cast to the
// kind needed, and one that is missing or of another kind is skipped without a word. That is why
// holdsRequiredParts exists: it lets a screen find out beforehand whether the parts that show the
// profile are there.
constexpr const char* kLayoutName = "mianScene.csb";
constexpr const char* kHomePicture = "home.png";

// The parts only the map uses: its campaign, special bonus and earn corner, then its buttons.
constexpr int kMapOnlyParts[] = {20, 21, 22, 58, 94, 95, 412};
constexpr int kMapOnlyButtons[] = {96, 97, 98, 99};

// The counting action's tag, so a new count replaces one still running.
constexpr int kCountActionTag = 0x7c0;

// The bar never looks empty: 16 % at the start of a level, 100 % at its end.
constexpr float kExperienceFloor = 16.0f;
constexpr float kExperienceSpan = 0.84f;

// The prize prompt of a watched video.
constexpr int kVideoPrizeTip = 2;

// Counts a label from the number it shows to `value` over kCountSeconds; a node that is null or
// not a Text is skipped.
void countTo(fw::Node* node, int value) {
    auto* label = dynamic_cast<fw::ui::Text*>(node);
    if (label == nullptr) return;
    // The label's own text is the start value, so getIntFromString has to read back what
    // getNumString wrote. A count from 100 to 200 interrupted at 150 by a new target of 300 goes
    // on from 150 without a jump.
    const int shown = StringKit::getIntFromString(label->getString());
    label->stopActionByTag(kCountActionTag);
    // The label is captured as a plain pointer, which holds because the action runs on that same
    // label and is dropped with it. The cast cuts off fractions, so a step at 149.9 shows 149.
    auto* count = fw::ActionFloat::create(TopBar::kCountSeconds, shown, value, [label](double now) {
        label->setString(StringKit::getNumString(static_cast<int>(now)));
    });
    count->setTag(kCountActionTag);
    label->runAction(count);
}

void writeNumber(fw::Node* node, int value) {
    if (auto* text = dynamic_cast<fw::ui::Text*>(node))
        text->setString(StringKit::getNumString(value));
}

void hide(fw::Node* node) {
    if (node) node->setVisible(false);
}

}  // namespace

bool TopBar::holdsRequiredParts() const {
    return holdsRequiredParts(_layout);
}

bool TopBar::layoutHoldsRequiredParts() {
    return holdsRequiredParts(fw::ui::LayoutLoader::createNode(kLayoutName));
}

bool TopBar::holdsRequiredParts(const fw::Node* layout) {
    using fw::ui::required;
    using fw::ui::Text;
    // Built on the first call and shared by later ones. The kinds match the casts made when the
    // parts are used: a chips node that is not a Text, for instance, would leave countTo doing
    // nothing.
    static const std::vector<fw::ui::RequiredNode> parts = {
        required<fw::Sprite>({kBackground}),
        required<Text>({kChips}),
        required<Text>({kCoins}),
        required<Text>({kPowerUps}),
        required<Text>({kLevel}),
        required<fw::Sprite>({kHeadIcon}),
        required({kExperienceHolder}),
    };
    return fw::ui::RequiredNodes::check(layout, kLayoutName, parts);
}

std::vector<std::string> TopBar::pictures() {
    return fw::ui::LayoutLoader::picturesOf(kLayoutName);
}

std::vector<fw::ui::TextFont> TopBar::fonts() {
    return fw::ui::LayoutLoader::fontsOf(kLayoutName);
}

bool TopBar::init(Place place) {
    if (!fw::Node::init()) return false;
    _place = place;
    _layout = fw::ui::LayoutLoader::createNode(kLayoutName);
    // A layout that fails to load still gives a bar, though an empty one with no listeners: part()
    // then returns nullptr and refresh returns at once.
    if (_layout == nullptr) return true;
    addChild(_layout);
    buildExperienceBar();
    wireSharedButtons();
    if (place == Place::Away) retireMapParts();
    listenToEvents();
    // Written before refresh so that its counts start and end on the same number. Without this the
    // counters would run up from whatever text the layout holds when the bar opens.
    writeCounters();
    refresh();
    return true;
}

fw::Node* TopBar::part(int tag) const {
    return _layout ? _layout->getChildByTag(tag) : nullptr;
}

// Looks for the bar among the holder's children, not the layout's, so its tag 1 cannot clash with
// a layout tag. Returns nullptr when buildExperienceBar found no holder or no picture and so added
// nothing.
fw::ProgressTimer* TopBar::experienceBar() const {
    fw::Node* holder = part(kExperienceHolder);
    return holder ? dynamic_cast<fw::ProgressTimer*>(holder->getChildByTag(kExperienceBar))
                  : nullptr;
}

// Gives the button with this tag a click handler; when the part is missing or is no Button, the
// handler is dropped.
void TopBar::onPress(int tag, std::function<void()> handler) {
    auto* button = dynamic_cast<fw::ui::Button*>(part(tag));
    if (button == nullptr) return;
    button->addClickEventListener([handler = std::move(handler)](fw::Ref*) { handler(); });
}

void TopBar::setHomeAction(std::function<void()> goHome) {
    onPress(kSettingsButton, std::move(goHome));
}

void TopBar::showBackground(const std::string& picture) {
    auto* sprite = dynamic_cast<fw::Sprite*>(part(kBackground));
    if (sprite == nullptr) return;
    if (fw::Texture2D* texture = fw::TextureCache::getInstance()->addImage(picture))
        sprite->setTexture(texture);
}

// The experience bar (frame "xp.png") grows from the left inside its holder.
void TopBar::buildExperienceBar() {
    fw::Node* holder = part(kExperienceHolder);
    fw::Sprite* picture = fw::Sprite::createWithSpriteFrameName("xp.png");
    if (holder == nullptr || picture == nullptr) return;
    fw::ProgressTimer* bar = fw::ProgressTimer::create(picture);
    bar->setType(fw::ProgressTimer::Type::BAR);
    bar->setMidpoint(fw::Vec2(0, 0.5f));
    // The rate of 1 in x and 0 in y lets the percentage change the width while the height stays
    // full; the midpoint at x = 0 keeps the left edge fixed.
    bar->setBarChangeRate(fw::Vec2(1, 0));
    bar->setAnchorPoint(fw::Vec2(0, 0.5f));
    bar->setTag(kExperienceBar);
    holder->addChild(bar);
}

void TopBar::wireSharedButtons() {
    using Tab = Navigator::ShopTab;
    const struct {
        int tag;
        std::function<void(fw::Node*)> open;
    } kShortcuts[] = {
        {kHeadIconButton, [](fw::Node* over) { Navigator::openHeadIcons(over); }},
        {kSkinShopButton, [](fw::Node* over) { Navigator::openSkinShop(over); }},
        {kChipsButton, [](fw::Node* over) { Navigator::openShop(over, Tab::Chips); }},
        {kPowerButton, [](fw::Node* over) { Navigator::openShop(over, Tab::Props); }},
        {kCoinsButton, [](fw::Node* over) { Navigator::openShop(over, Tab::Coins); }},
    };
    for (const auto& shortcut : kShortcuts) {
        // `open` is copied into the handler because kShortcuts is gone once this method returns.
        // The parent is asked for at the press, since during init the bar has not been added to
        // one yet.
        onPress(shortcut.tag, [this, open = shortcut.open] {
            GameSound::click();
            open(getParent());
        });
    }
}

void TopBar::retireMapParts() {
    for (int tag : kMapOnlyParts)
        hide(part(tag));
    for (int tag : kMapOnlyButtons) {
        // Disabled as well as hidden, so making the button visible again would not by itself make
        // it work.
        if (auto* button = dynamic_cast<fw::ui::Button*>(part(tag))) button->setEnabled(false);
        hide(part(tag));
    }
    // PLIST means the picture is looked up among the loaded sprite frames, not as a file of its
    // own. What the button does is set apart from this, in setHomeAction.
    if (auto* home = dynamic_cast<fw::ui::Button*>(part(kSettingsButton)))
        home->loadTextures(kHomePicture, kHomePicture, "", fw::ui::TextureResType::PLIST);
}

void TopBar::listenToEvents() {
    // Both listeners are tied to this node and go when it does, which keeps the captured `this`
    // valid.
    auto* events = fw::Director::getInstance()->getEventDispatcher();
    events->addEventListenerWithSceneGraphPriority(
        fw::EventListenerCustom::create(tidewick::kEventUpdateUserData,
                                        [this](fw::EventCustom*) { refresh(); }),
        this);
    events->addEventListenerWithSceneGraphPriority(
        fw::EventListenerCustom::create(
            tidewick::kEventNewDataBack,
            [this](fw::EventCustom* event) {
                // The user data is an untyped pointer and the cast checks nothing, so whoever
                // sends this event must attach an OperationResult or nothing at all.
                if (const auto* result = static_cast<const OperationResult*>(event->getUserData()))
                    onHostResult(*result);
            }),
        this);
}

void TopBar::onHostResult(const OperationResult& result) {
    // Refreshes after a purchase whatever its result says, because the figures are read from the
    // profile and not from the result.
    if (result.operation == OperationResult::kPurchase) {
        refresh();
    } else if (result.operation != OperationResult::kRewardVideo) {
        // Leaves for other operations here, so the video result codes below are compared for a
        // reward video alone.
        return;
    } else if (result.result == OperationResult::kVideoWatched) {
        // Does not refresh directly: the event name handed to the prompt is the one listenToEvents
        // refreshes on.
        Navigator::showPromptTip(popupParent(), kVideoPrizeTip, tidewick::kEventUpdateUserData);
    } else if (result.result == OperationResult::kVideoNotRewarded) {
        CFunctionalManager::getInstance()->CacheVideoAds();
    }
}

fw::Node* TopBar::popupParent() const {
    if (_place == Place::Away) return getParent();
    return fw::Director::getInstance()->getRunningScene();
}

void TopBar::writeCounters() {
    const User* user = User::Instance();
    writeNumber(part(kChips), user->chips);
    writeNumber(part(kCoins), user->coins);
    writeNumber(part(kPowerUps), user->getProp());
}

void TopBar::refresh() {
    if (_layout == nullptr) return;
    User* user = User::Instance();
    showHeadIcon();
    if (auto* level = dynamic_cast<fw::ui::Text*>(part(kLevel)))
        level->setString("Lv." + StringKit::itoa(user->level));
    countTo(part(kChips), user->chips);
    countTo(part(kCoins), user->coins);
    countTo(part(kPowerUps), user->getProp());
    // Maps the level's 0 to 100 onto 16 to 100: half way through a level, 50 * 0.84 + 16 = 58.
    if (fw::ProgressTimer* bar = experienceBar())
        bar->setPercentage(user->getLevelPercent() * kExperienceSpan + kExperienceFloor);
}

// The profile's picture, else the uploaded photo of that name; a picture that loads neither
// way leaves the previous one.
void TopBar::showHeadIcon() {
    auto* icon = dynamic_cast<fw::Sprite*>(part(kHeadIcon));
    if (icon == nullptr) return;
    const std::string& style = User::Instance()->style;
    auto* textures = fw::TextureCache::getInstance();
    fw::Texture2D* picture = textures->addImage(style);
    if (picture == nullptr) {
        const std::string uploaded = CFunctionalManager::getInstance()->getUploadPicturePath(style);
        if (!uploaded.empty()) picture = textures->addImage(uploaded);
    }
    if (picture) icon->setTexture(picture);
}
