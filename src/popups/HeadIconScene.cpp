// The head icon chooser: the grid of icons, choosing one and picking a photo through the host.
#include "popups/HeadIconScene.h"

#include "engine/GameDataManager.h"
#include "framework/actions/CallFunc.h"
#include "framework/actions/DelayTime.h"
#include "framework/actions/Sequence.h"
#include "framework/base/Director.h"
#include "framework/base/EventDispatcher.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/SpriteFrameCache.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"
#include "shell/GameConstants.h"
#include "shell/GameSound.h"

namespace {

// The grid's window in the layout and where the grid's top starts inside it.
const GridPopup::GridWindow kWindow{{-290, -110}, {540, 320}, 320};
// Measured in the cell button's own space, since the icon is added as its child.
const fw::Vec2 kIconPlace{50, 50};

void notifyUserData() {
    fw::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        tidewick::kEventUpdateUserData);
}

}  // namespace

HeadIconScene* HeadIconScene::create() {
    return fw::create<HeadIconScene>();
}

bool HeadIconScene::init() {
    // Loaded before the layout and the cells are built; the destructor takes the sheet and its
    // texture out of the caches again.
    fw::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!initPopup("headIcon_node.csb", kWindow)) return false;
    if (auto* photo = dynamic_cast<fw::ui::Button*>(getPanel()->getChildByTag(kPhotoTag))) {
        photo->addClickEventListener([this](fw::Ref*) { pickPhoto(); });
    }
    if (auto* close = dynamic_cast<fw::ui::Button*>(getPanel()->getChildByTag(kCloseTag))) {
        close->addClickEventListener([this](fw::Ref*) { this->close(); });
    }
    // Has to follow initPopup, which creates the contentNode that the cells go into.
    flushContentNode();
    return true;
}

HeadIconScene::~HeadIconScene() {
    fw::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    fw::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
}

// Rebuilds the grid from nothing, so it can be called again whenever the icons change. contentNode
// itself is not moved, so the player's scroll position survives the rebuild.
void HeadIconScene::flushContentNode() {
    contentNode->removeAllChildren();
    const int count = std::max(0, GameDataManager::headIconNum);
    for (int i = 0; i < count; ++i) {
        if (fw::Node* cell = createCell(i)) contentNode->addChild(cell);
    }
    // Rounds up so that a part-filled row counts: 12 icons give (12 + 4) / 5 = 3 rows, 324 high,
    // while 0 icons give 0 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    setGridHeight(kCellSpacing * rows);
}

fw::Node* HeadIconScene::createCell(int index) {
    fw::ui::Button* cell = fw::ui::Button::create(kCellPicture);
    if (cell == nullptr) return nullptr;
    // Cells run left to right and then down, below contentNode's origin. Index 7 is column 2 of
    // row 1: x is 108 * 2 + 54 = 270 and y is -108 - 54 = -162.
    cell->setPosition(kCellSpacing * (index % kColumns) + kFirstCellCentre,
                      -kCellSpacing * (index / kColumns) - kFirstCellCentre);
    // Icon names are numbered from 1 while cells count from 0. A cell whose picture can't be found
    // stays empty but can still be pressed.
    if (fw::Node* icon = createIcon(GameDataManager::getHeadIconName(index + 1))) {
        icon->setPosition(kIconPlace);
        cell->addChild(icon);
    }
    cell->addClickEventListener([this, index](fw::Ref*) { chooseHeadIcon(index); });
    return cell;
}

fw::Node* HeadIconScene::createIcon(const std::string& name) {
    // A picture file of that name comes first; the uploaded photo is tried when there is none or
    // when it yields no sprite.
    if (fw::FileUtils::getInstance()->isFileExist(name)) {
        if (fw::Sprite* icon = fw::Sprite::create(name)) return icon;
    }
    const std::string photo = CFunctionalManager::getInstance()->getUploadPicturePath(name);
    if (photo.empty() || !fw::FileUtils::getInstance()->isFileExist(photo)) return nullptr;
    return fw::Sprite::create(photo);
}

void HeadIconScene::chooseHeadIcon(int index) {
    GameSound::click();
    User* user = User::Instance();
    // The profile is changed and saved before the event goes out, so listeners that read it find
    // the new icon.
    user->style = GameDataManager::getHeadIconName(index + 1);
    user->saveUserData();
    notifyUserData();
}

void HeadIconScene::pickPhoto() {
    GameSound::click();
    // The host may answer after the layer has closed: the choice is still the player's.
    std::weak_ptr<bool> alive = _alive;
    // The profile is written through User alone, without touching the layer. `this` is used only
    // after the weak pointer shows that _alive, and so the layer, still exists.
    CFunctionalManager::getInstance()->upLoadPic([this, alive](const std::string& path) {
        User* user = User::Instance();
        user->style = path;
        user->saveUserData();
        if (!alive.expired()) onPhotoPicked();
    });
}

void HeadIconScene::onPhotoPicked() {
    // Running the delay as the layer's own action ties it to the layer: if the layer is removed in
    // the meantime, the rebuild doesn't run on a dead object.
    runAction(fw::Sequence::create(fw::DelayTime::create(kPhotoRefreshSeconds),
                                   fw::CallFunc::create([this] {
                                       flushContentNode();
                                       notifyUserData();
                                   })));
}
