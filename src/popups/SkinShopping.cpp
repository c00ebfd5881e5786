// The skin shop: the grid of the 32 card skins, buying and choosing.
#include "popups/SkinShopping.h"

#include <iterator>

#include "config/GameTheme.h"
#include "config/ThemeFactory.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/base/Log.h"
#include "framework/platform/SettingsScope.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutLoader.h"
#include "framework/ui/LayoutRoot.h"
#include "popups/Shopping.h"
#include "profile/User.h"
#include "shell/GameConstants.h"
#include "shell/GameSound.h"

namespace {

// Fills a scrolling grid with one cell per card skin and lets the player buy or put on a skin.
// Each cell's button is bound once, when the cell is built, to either buyTheme or chooseTheme,
// depending on whether the skin is owned or free. A purchase charges the shared User, marks the
// skin as owned and then goes through chooseTheme, which saves the profile and rebuilds the grid.
// That rebuild is how buttons and the in-use mark catch up with the new state.
struct PricePicture {
    int price;
    const char* picture;
};
constexpr PricePicture kPricePictures[] = {
    {2000, "2k.png"},    {5000, "5k.png"},    {10000, "10k.png"},    {15000, "15k.png"},
    {20000, "20k.png"},  {50000, "50k.png"},  {100000, "100k.png"},  {500000, "500k.png"},
    {1000000, "1m.png"}, {5000000, "5m.png"}, {10000000, "10m.png"},
};

// The grid's window in the layout (inside the panel's inner frame, its bottom on the frame's)
// and where the grid's top starts inside it.
const GridPopup::GridWindow kWindow{{-440, -257}, {855, 450}, 450};

// Gives nullptr both before the factory exists and when the sample for `sid` is missing or of
// another type; flushContentNode logs and skips such skins.
const GameTheme* themeOf(int sid) {
    if (ThemeFactory::instance == nullptr) return nullptr;
    return dynamic_cast<const GameTheme*>(ThemeFactory::instance->getSample(sid));
}

void notifyUserData() {
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        tidewick::kEventUpdateUserData);
}

}  // namespace

SkinShopping* SkinShopping::create() {
    return fw::create<SkinShopping>();
}

bool SkinShopping::init() {
    // The previews and price pictures are frames of the shop's own sheet.
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!initPopup("skin_shop.csb", kWindow)) return false;
    if (auto* close = dynamic_cast<fw::ui::Button*>(getPanel()->getChildByTag(kCloseTag))) {
        close->addClickEventListener([this](fw::Ref*) { this->close(); });
    }
    flushContentNode();
    return true;
}

SkinShopping::~SkinShopping() {
    fw::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    fw::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
}

const char* SkinShopping::pricePicture(int price) {
    for (const PricePicture& entry : kPricePictures) {
        if (entry.price == price) return entry.picture;
    }
    return nullptr;
}

void SkinShopping::flushContentNode() {
    // Cells are rebuilt from nothing instead of updated, so their button bindings always match the
    // current ownership and theme.
    contentNode->removeAllChildren();
    for (int i = 0; i < kThemeCount; ++i) {
        const GameTheme* theme = themeOf(i);
        if (theme == nullptr) {
            fw::Log::warning("SkinShopping", "no card skin " + std::to_string(i));
            // A skipped skin leaves a gap: createCell places cells by skin number, so the later
            // ones do not move up.
            continue;
        }
        if (fw::Node* cell = createCell(i, theme)) contentNode->addChild(cell);
    }
    // Rounds up so that a partly filled last row still counts: (32 + 3) / 4 gives 8 rows, and 8 *
    // 240 a height of 1920.
    const int rows = (kThemeCount + kColumns - 1) / kColumns;
    setGridHeight(kCellHeight * rows);
}

fw::Node* SkinShopping::createCell(int index, const GameTheme* theme) {
    fw::ui::LayoutRoot* cell = fw::ui::LayoutLoader::createNode("skin_node.csb");
    if (cell == nullptr) return nullptr;
    // Rows run downwards, hence the negative y. Skin 5 is in column 1 of row 1, at x = 200 + 114 =
    // 314 and y = -240 - 113 = -353.
    cell->setPosition(kCellWidth * (index % kColumns) + kFirstCellX,
                      -kCellHeight * (index / kColumns) + kFirstCellY);
    if (auto* picture = dynamic_cast<fw::Sprite*>(cell->getChildByTag(kPictureTag))) {
        picture->setSpriteFrame(theme->themeBgName);
    }
    bindButton(cell, theme);
    // The skin being worn shows the in-use mark in place of its button, so it cannot be chosen
    // again.
    if (index == User::Instance()->theme) {
        if (fw::Node* button = cell->getChildByTag(kPriceTag)) button->setVisible(false);
        if (fw::Node* inUse = cell->getChildByTag(kInUseTag)) inUse->setVisible(true);
    }
    return cell;
}

void SkinShopping::bindButton(fw::Node* cell, const GameTheme* theme) {
    auto* button = dynamic_cast<fw::ui::Button*>(cell->getChildByTag(kPriceTag));
    if (button == nullptr) return;
    // A price of 0 counts as owned, so a free skin never passes through buyTheme.
    if (theme->getAcivity() || theme->price == 0) {
        button->loadTextures(kActivatePicture, kActivatePicture, "", fw::ui::TextureResType::PLIST);
        button->addClickEventListener([this, theme](fw::Ref*) { chooseTheme(theme); });
        return;
    }
    // The table is matched exactly: 15000 finds "15k.png", but 12000 finds nothing and the button
    // keeps the look its layout gave it. It can be pressed either way.
    if (const char* picture = pricePicture(theme->price)) {
        button->loadTextures(picture, picture, "", fw::ui::TextureResType::PLIST);
    }
    button->addClickEventListener([this, theme](fw::Ref*) { buyTheme(theme); });
}

void SkinShopping::buyTheme(const GameTheme* theme) {
    GameSound::click();
    User* user = User::Instance();
    if (user->coins < theme->price) {
        openCoinsShop();
        return;
    }
    {
        // The block ends the settings scope once both the charge and the ownership mark are made,
        // before listeners are told and chooseTheme saves.
        fw::SettingsScope scope;
        user->addCoins(-theme->price, "skin");
        theme->setAcivity();
    }
    notifyUserData();
    // A bought skin is put on at once, and the rebuild in chooseTheme also replaces its price
    // button.
    chooseTheme(theme);
}

void SkinShopping::openCoinsShop() {
    if (Shopping* shop = Shopping::create()) {
        // Selected with a null sender, so no second click sounds after the one in buyTheme.
        shop->choiceCoins(nullptr);
        addChild(shop);
    }
}

void SkinShopping::chooseTheme(const GameTheme* theme) {
    User* user = User::Instance();
    user->theme = theme->getSid();
    // Saved at once, so a skin chosen just before the game ends is still on when it starts.
    user->saveUserData();
    // Must follow the change of `theme`, which createCell reads to decide which cell carries the
    // in-use mark.
    flushContentNode();
}
