// The skin shop: every card skin with its price in coins, laid out four to a row; the player
// buys a skin or puts on one already owned, and the chosen skin becomes the profile's theme.
#pragma once

#include "widgets/GridPopup.h"

class GameTheme;

class SkinShopping : public GridPopup {
public:
    static constexpr int kThemeCount = 32;
    static constexpr int kColumns = 4;
    static constexpr float kCellWidth = 200;
    static constexpr float kCellHeight = 240;
    static constexpr float kFirstCellX = 114;
    static constexpr float kFirstCellY = -113;
    static constexpr int kCloseTag = 2;
    static constexpr int kPictureTag = 1;
    static constexpr int kPriceTag = 2;
    static constexpr int kInUseTag = 3;
    static constexpr const char* kSheet = "skin_shop.plist";
    static constexpr const char* kSheetTexture = "skin_shop.png";
    static constexpr const char* kActivatePicture = "Activate.png";

    static SkinShopping* create();
    bool init() override;
    ~SkinShopping() override;

    void flushContentNode() override;
    // The price button of a skin not yet owned: buys it when the coins allow, else opens the
    // shop on its coins tab.
    void buyTheme(const GameTheme* theme);
    // Puts on an owned (or free) skin.
    void chooseTheme(const GameTheme* theme);
    // The price picture of `price`, or nullptr for a price without one.
    static const char* pricePicture(int price);

private:
    // Too few coins: the shop opens on its coins tab over the skin shop.
    void openCoinsShop();
    fw::Node* createCell(int index, const GameTheme* theme);
    void bindButton(fw::Node* cell, const GameTheme* theme);
};
