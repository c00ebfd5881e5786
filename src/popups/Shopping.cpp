// The shop, laid over any scene: packs of coins and chips bought through the host's store,
// power-up bundles bought with coins or through the store, and the way to the coin exchange.
#include "popups/Shopping.h"

#include <algorithm>

#include "framework/actions/ActionFloat.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/EventListenerCustom.h"
#include "framework/platform/SettingsScope.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "framework/ui/Text.h"
#include "popups/ChangeCoins.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"
#include "shell/GameSound.h"
#include "shell/OperationResult.h"
#include "widgets/PopupNodes.h"

namespace {

// Builds the shop popup from its layout, wires tabs and item buttons by tag, and turns presses
// into purchases. Bundles priced in coins are settled at once against the shared User, while store
// items only send a request whose result comes back later as an event to onPurchaseAnswer. The
// listener for that event is registered in init and dropped as soon as the shop closes, leaves the
// stage or is destroyed. After a change of stock, flushProp animates the count labels from the
// number on screen to the stock held by User.
constexpr int kCountActionTag = 0x5ec0;
constexpr int kPurchaseListenerPriority = 1;

// The power-up shown by each count label of the power-ups panel (label tag = index).
constexpr int kLabelPropIds[Shopping::kPropLabelCount] = {12, 2, 3, 6, 5, 4, 7, 8, 9, 10, 11};

struct CoinBundle {
    int tag;
    int price;
    User::Props props;
};

// Each pair in `props` is a power-up id and an amount: tag 12 costs 12000 coins and grants three
// each of power-ups 2, 3 and 6.
const CoinBundle kCoinBundles[] = {
    {11, 5000, {{2, 1}, {3, 1}, {6, 1}}},
    {12, 12000, {{2, 3}, {3, 3}, {6, 3}}},
    {13, 15000, {{5, 2}, {4, 2}, {7, 2}, {8, 2}}},
    {14, 18000, {{5, 3}, {4, 3}, {7, 3}, {8, 3}}},
};

struct Tab {
    int button;
    int panel;
};
const Tab kTabs[] = {{Shopping::kCoinsTab, Shopping::kCoinsPanel},
                     {Shopping::kChipsTab, Shopping::kChipsPanel},
                     {Shopping::kPropsTab, Shopping::kPropsPanel}};

// A null sender and one that is not a node both give -1, because dynamic_cast passes null through.
int tagOf(fw::Ref* sender) {
    auto* node = dynamic_cast<fw::Node*>(sender);
    return node ? node->getTag() : -1;
}

bool isPropPack(int item) {
    return item == Shopping::kSmallPropPack || item == Shopping::kLargePropPack;
}

void dispatchUserDataChanged() {
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        tidewick::kEventUpdateUserData);
}

}  // namespace

bool Shopping::init() {
    // The callback captures a raw `this`, so the listener must be removed before the shop dies; if
    // the layout fails below, the destructor does that.
    _purchaseListener = fw::EventListenerCustom::create(
        kPurchaseEvent, [this](fw::EventCustom* event) { onPurchaseAnswer(event); });
    fw::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        _purchaseListener.get(), kPurchaseListenerPriority);
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!initWithLayout(kLayout)) return false;
    bindButtons();
    flushProp();
    return true;
}

Shopping::~Shopping() {
    stopListening();
    fw::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    fw::TextureCache::getInstance()->removeTextureForKey(kTexture);
}

void Shopping::onExit() {
    // Off the stage the shop cannot answer a purchase any more, however it was taken away.
    stopListening();
    LayoutPopup::onExit();
}

// May run several times: close, onExit and the destructor all call it, and the cleared pointer
// makes later calls return at once. Without a director there is no dispatcher to ask, so only the
// reference is dropped.
void Shopping::stopListening() {
    if (!_purchaseListener) return;
    if (fw::Director::hasInstance()) {
        fw::Director::getInstance()->getEventDispatcher()->removeEventListener(
            _purchaseListener.get());
    }
    _purchaseListener = nullptr;
}

void Shopping::bindButtons() {
    const std::pair<int, void (Shopping::*)(fw::Ref*)> top[] = {
        {kCoinsTab, &Shopping::choiceCoins},
        {kChipsTab, &Shopping::choiceChips},
        {kPropsTab, &Shopping::choiceProps},
    };
    for (const auto& [tag, handler] : top) {
        // The lambda outlives the local `top` array, so it copies the tag and handler. Passing the
        // button as sender is what makes a tab press click.
        bindButton(tag, [this, tag = tag, handler = handler] { (this->*handler)(getButton(tag)); });
    }
    bindButton(kCloseButton, [this] { close(true); });
    // Tags are looked up inside one panel, so the same number can mean different things: 11 here
    // is a store item handled by pay, while 11 in the power-ups panel is a coin bundle handled by
    // buyProp.
    bindPanel(kCoinsPanel, {6, 7, 8, 9, 10, 11}, &Shopping::pay);
    bindPanel(kCoinsPanel, {kExchangeButton}, &Shopping::changeCoins);
    bindPanel(kChipsPanel, {0, 1, 2, 3, 4, 5}, &Shopping::pay);
    bindPanel(kPropsPanel, {11, 12, 13, 14, 17, 16}, &Shopping::buyProp);
}

void Shopping::bindPanel(int panel, std::initializer_list<int> buttons,
                         void (Shopping::*handler)(fw::Ref*)) {
    fw::Node* parent = PopupNodes::childAs(getPanel(), panel);
    for (int tag : buttons) {
        auto* button = PopupNodes::childAs<fw::ui::Button>(parent, tag);
        if (!button) continue;
        button->addClickEventListener([this, handler](fw::Ref* sender) {
            // Presses that arrive while the popup is closing are dropped here, so none can start a
            // purchase on a shop that no longer listens.
            if (!isClosing()) (this->*handler)(sender);
        });
    }
}

void Shopping::choiceCoins(fw::Ref* sender) {
    choose(kCoinsTab, sender);
}

void Shopping::choiceChips(fw::Ref* sender) {
    choose(kChipsTab, sender);
}

void Shopping::choiceProps(fw::Ref* sender) {
    choose(kPropsTab, sender);
}

void Shopping::choose(int tab, fw::Ref* sender) {
    if (sender) GameSound::click();
    for (const Tab& each : kTabs) {
        const bool chosen = each.button == tab;
        if (fw::ui::Button* button = getButton(each.button)) button->setBright(chosen);
        if (fw::Node* panel = PopupNodes::childAs(getPanel(), each.panel))
            panel->setVisible(chosen);
    }
}

// Credits nothing itself; a successful answer reaches onPurchaseAnswer, which closes the shop for
// coin and chip packs.
void Shopping::pay(fw::Ref* sender) {
    GameSound::click();
    CFunctionalManager::getInstance()->inAppPurchaseItem(tagOf(sender));
}

// When coins are short it returns before the refresh, since nothing changed. A store pack does
// refresh here, but its answer arrives separately and onPurchaseAnswer counts the labels again.
void Shopping::buyProp(fw::Ref* sender) {
    GameSound::click();
    const int tag = tagOf(sender);
    if (isPropPack(tag)) {
        CFunctionalManager::getInstance()->inAppPurchaseItem(tag);
    } else if (!buyWithCoins(tag)) {
        return;
    }
    flushProp();
    dispatchUserDataChanged();
}

// False when the coins are short (the shop then shows the coins tab).
bool Shopping::buyWithCoins(int tag) {
    const auto* bundle = std::find_if(std::begin(kCoinBundles), std::end(kCoinBundles),
                                      [tag](const CoinBundle& each) { return each.tag == tag; });
    // False is reserved for short coins, so a tag without a bundle charges nothing and still
    // returns true.
    if (bundle == std::end(kCoinBundles)) return true;
    User* user = User::Instance();
    // A balance equal to the price is enough: 5000 coins buy bundle 11 and leave 0.
    if (user->coins < bundle->price) {
        // The null sender keeps the tab change silent, as buyProp has already clicked.
        choiceCoins(nullptr);
        return false;
    }
    fw::SettingsScope scope;
    user->addCoins(-bundle->price, "power-up pack");
    user->addProps(bundle->props, "power-up pack");
    return true;
}

void Shopping::flushProp() {
    fw::Node* panel = PopupNodes::childAs(getPanel(), kPropsPanel);
    for (int index = 0; index < kPropLabelCount; ++index) {
        auto* label = PopupNodes::childAs<fw::ui::Text>(panel, index);
        if (!label) continue;
        // The count starts from the text on screen, grouping commas removed. With 3 shown and 6 in
        // stock it runs from 3 to 6, and a refresh halfway through goes on from the number
        // reached.
        const int shown = StringKit::getIntFromString(label->getString());
        const int stock = User::Instance()->getProp(kLabelPropIds[index]);
        // Two running counts would write to the same label in turn, so the earlier one is stopped
        // by its tag first.
        label->stopActionByTag(kCountActionTag);
        fw::Action* count =
            fw::ActionFloat::create(kCountSeconds, shown, stock, [label](double value) {
                label->setString(StringKit::getNumString(static_cast<int>(value)));
            });
        count->setTag(kCountActionTag);
        label->runAction(count);
    }
}

void Shopping::changeCoins(fw::Ref*) {
    GameSound::click();
    if (ChangeCoins* exchange = ChangeCoins::create()) addChild(exchange);
}

void Shopping::onPurchaseAnswer(fw::EventCustom* event) {
    const auto* answer = static_cast<const OperationResult*>(event->getUserData());
    // Answers to other operations and failed purchases are ignored, leaving the shop open.
    if (!answer || answer->operation != OperationResult::kPurchase || !answer->success) return;
    if (isPropPack(answer->result)) {
        flushProp();
    } else {
        close(false);
    }
}

// The closing check makes a second call harmless. Listening stops before the closing begins, so a
// late answer cannot call back into a shop on its way out.
void Shopping::close(bool withSound) {
    if (isClosing()) return;
    if (withSound) GameSound::play(GameSound::kClose);
    stopListening();
    closeThen(nullptr);
}
