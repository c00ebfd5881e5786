// The shop, laid over any scene: packs of coins and chips bought through the host's store,
// power-up bundles bought with coins or through the store, and the way to the coin exchange.
#pragma once

#include "framework/base/EventListenerCustom.h"
#include "framework/base/RefPtr.h"
#include "widgets/LayoutPopup.h"

namespace fw {
class EventCustom;

}  // namespace fw

class Shopping : public LayoutPopup {
public:
    // Tags of "shop_node.csb": tab buttons, the close button and the three panels.
    static constexpr int kCoinsTab = 1;
    static constexpr int kChipsTab = 2;
    static constexpr int kPropsTab = 3;
    static constexpr int kCloseButton = 4;
    static constexpr int kCoinsPanel = 11;
    static constexpr int kChipsPanel = 12;
    static constexpr int kPropsPanel = 13;
    static constexpr int kExchangeButton = 20;
    // Power-up bundles bought through the store.
    static constexpr int kSmallPropPack = 16;
    static constexpr int kLargePropPack = 17;
    static constexpr int kPropLabelCount = 11;
    static constexpr float kCountSeconds = 0.4f;
    static constexpr const char* kLayout = "shop_node.csb";
    static constexpr const char* kSheet = "shop_layer.plist";
    static constexpr const char* kTexture = "shop_layer.png";
    static constexpr const char* kPurchaseEvent = "adVideo";

    static Shopping* create() { return fw::create<Shopping>(); }
    bool init() override;
    ~Shopping() override;
    void onExit() override;

    // The three tabs; a sender (a tab press) clicks, none (an opener choosing the tab) is silent.
    void choiceCoins(fw::Ref* sender);
    void choiceChips(fw::Ref* sender);
    void choiceProps(fw::Ref* sender);
    // Asks the host's store for the item numbered by the sender's tag.
    void pay(fw::Ref* sender);
    // Buys the power-up bundle of the sender's tag: with coins, or through the store.
    void buyProp(fw::Ref* sender);
    // Counts each power-up label up or down to the stock.
    void flushProp();
    void changeCoins(fw::Ref* sender);

    // The root of the shop's layout.
    fw::ui::LayoutRoot* getShopNode() const { return getPanel(); }

private:
    void choose(int tab, fw::Ref* sender);
    void bindButtons();
    void bindPanel(int panel, std::initializer_list<int> buttons,
                   void (Shopping::*handler)(fw::Ref*));
    bool buyWithCoins(int tag);
    void onPurchaseAnswer(fw::EventCustom* event);
    void close(bool withSound);
    void stopListening();

    fw::RefPtr<fw::EventListenerCustom> _purchaseListener;
};
