// The coin exchange, laid over the shop: the player picks a number of chips with a slider or
// minus and plus, sees the coins they yield at 60 a chip, and confirms.
#pragma once

#include "widgets/LayoutPopup.h"

namespace fw::ui {
class Slider;
}

class ChangeCoins : public LayoutPopup {
public:
    static constexpr int kCoinsPerChip = 60;
    // Tags of "change_coins.csb".
    static constexpr int kSlider = 1;
    static constexpr int kMinusButton = 2;
    static constexpr int kPlusButton = 3;
    static constexpr int kCloseButton = 4;
    static constexpr int kExchangeButton = 5;
    static constexpr int kChipsText = 11;
    static constexpr int kCoinsText = 12;
    static constexpr const char* kLayout = "change_coins.csb";
    static constexpr const char* kSheet = "prompt_layer.plist";
    static constexpr const char* kTexture = "prompt_layer.png";

    static ChangeCoins* create() { return fw::create<ChangeCoins>(); }
    bool init() override;
    ~ChangeCoins() override;

    void cutChangeCoins(fw::Ref* sender);
    void addChangeCoins(fw::Ref* sender);
    void sliderCallBack(fw::Ref* sender, int event);
    void change(fw::Ref* sender);

    int getChipsToChange() const { return chipsToChange; }
    int getCoinsToGet() const { return coinsToGet; }
    // The root of the exchange's layout.
    fw::ui::LayoutRoot* getExchangeNode() const { return getPanel(); }

private:
    void bindControls();
    void setOffer(int chips);
    void showOffer();
    void refreshAfterStep();
    void close(bool withSound);
    fw::ui::Slider* slider() const;

    int chipsToChange = 0;
    int coinsToGet = 0;
};
