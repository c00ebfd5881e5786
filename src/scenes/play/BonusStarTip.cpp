// The first-star tip: a panel that explains the bonus stars, closed by its button, after
// which the round goes on.
#include "scenes/play/BonusStarTip.h"

#include "engine/GameDataManager.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/Menu.h"
#include "framework/scene/MenuItemSprite.h"
#include "framework/scene/Sprite.h"
#include "scenes/play/PlayEffects.h"

bool BonusStarTip::init() {
    if (!TouchCover::init(fw::Rect(0, 0, 1334, 750))) return false;
    _hold = GameDataManager::getInstance()->holdClock(HoldReason::kStarTip);
    // The shared prompt sheet, when the game has it; the tip's pictures are also in the play
    // screen's own sheet.
    if (!fw::FileUtils::getInstance()->fullPathForFilename(kSheet).empty())
        fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    _tip = PlayEffects::picture("bonus_tip_bg.png");
    _tip->setPosition(667, 375);
    addChild(_tip);
    fw::MenuItemSprite* close = fw::MenuItemSprite::create(PlayEffects::picture("close_ios_n.png"),
                                                           PlayEffects::picture("close_ios_n.png"),
                                                           [this](fw::Ref*) { this->close(); });
    _close = close;
    close->setPosition(_tip->getContentSize().width / 2 + 350, 450);
    fw::Menu* menu = fw::Menu::create(close);
    menu->setPosition(0, 0);
    _tip->addChild(menu);
    PlayEffects::popIn(_tip);
    return true;
}

void BonusStarTip::close() {
    if (!beginClosing()) return;
    PlayEffects::popOut(_tip, [this] {
        _hold.giveBack();
        fw::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        fw::TextureCache::getInstance()->removeTextureForKey(kTexture);
        removeFromParent();
    });
}
