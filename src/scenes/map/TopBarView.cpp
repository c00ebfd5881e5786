// The shared top bar: head icon, level, counters and experience bar.
#include "scenes/map/TopBarView.h"

#include "framework/actions/ActionFloat.h"
#include "framework/resources/TextureCache.h"
#include "framework/scene/ProgressTimer.h"
#include "framework/scene/Sprite.h"
#include "framework/ui/Text.h"
#include "profile/StringKit.h"
#include "profile/User.h"
#include "shell/CFunctionalManager.h"

namespace {

// The counting action's tag, so a new count replaces one still running.
constexpr int kCountActionTag = 0x7c0;

// The bar never looks empty: 16 % at the start of a level, 100 % at its end.
constexpr float kExperienceFloor = 16.0f;
// The remaining 84 points spread over 0 to 100 percent of the level: halfway gives 50 * 0.84 + 16
// = 58.
constexpr float kExperienceSpan = 0.84f;

// Null for a missing node as well as for one that is not a text; callers must check.
fw::ui::Text* textAt(fw::Node* topBar, int tag) {
    return dynamic_cast<fw::ui::Text*>(topBar->getChildByTag(tag));
}

void writeNumber(fw::Node* topBar, int tag, int value) {
    if (auto* text = textAt(topBar, tag)) text->setString(StringKit::getNumString(value));
}

}  // namespace

const std::vector<fw::ui::RequiredNode>& TopBarView::requiredNodes() {
    using fw::ui::required;
    using fw::ui::Text;
    // Built once, on the first call, so the returned reference stays valid. The experience bar
    // itself is not listed because buildExperienceBar adds it later; just its holder has to exist.
    static const std::vector<fw::ui::RequiredNode> nodes = {
        required<fw::Sprite>({kBackground}),
        required<Text>({kChips}),
        required<Text>({kCoins}),
        required<Text>({kPowerUps}),
        required<Text>({kLevel}),
        required<fw::Sprite>({kHeadIcon}),
        required({kExperienceHolder}),
    };
    return nodes;
}

void TopBarView::buildExperienceBar(fw::Node* topBar) {
    fw::Node* holder = topBar ? topBar->getChildByTag(kExperienceHolder) : nullptr;
    fw::Sprite* picture = fw::Sprite::createWithSpriteFrameName("xp.png");
    if (holder == nullptr || picture == nullptr) return;
    fw::ProgressTimer* bar = fw::ProgressTimer::create(picture);
    bar->setType(fw::ProgressTimer::Type::BAR);
    // A midpoint on the left edge and a change rate along x alone make the bar grow from left to
    // right at full height.
    bar->setMidpoint(fw::Vec2(0, 0.5f));
    bar->setBarChangeRate(fw::Vec2(1, 0));
    bar->setAnchorPoint(fw::Vec2(0, 0.5f));
    // refresh finds the bar by this tag inside the holder, so the two must agree.
    bar->setTag(kExperienceBar);
    holder->addChild(bar);
}

void TopBarView::writeCounters(fw::Node* topBar) {
    if (topBar == nullptr) return;
    User* user = User::Instance();
    writeNumber(topBar, kChips, user->chips);
    writeNumber(topBar, kCoins, user->coins);
    writeNumber(topBar, kPowerUps, user->getProp());
}

void TopBarView::refresh(fw::Node* topBar) {
    if (topBar == nullptr) return;
    User* user = User::Instance();
    showHeadIcon(topBar);
    if (auto* level = textAt(topBar, kLevel))
        level->setString("Lv." + StringKit::itoa(user->level));
    // Missing nodes may be passed on as they are: countTo ignores null and anything that is not a
    // text.
    countTo(topBar->getChildByTag(kChips), user->chips);
    countTo(topBar->getChildByTag(kCoins), user->coins);
    countTo(topBar->getChildByTag(kPowerUps), user->getProp());
    // The bar is a child of the holder, not of the top bar. It is null until buildExperienceBar
    // has run, and then the percentage is skipped.
    auto* bar = dynamic_cast<fw::ProgressTimer*>(
        topBar->getChildByTag(kExperienceHolder)
            ? topBar->getChildByTag(kExperienceHolder)->getChildByTag(kExperienceBar)
            : nullptr);
    if (bar) bar->setPercentage(user->getLevelPercent() * kExperienceSpan + kExperienceFloor);
}

// The profile's picture, else the uploaded photo of that name; a picture that loads neither
// way leaves the previous one.
void TopBarView::showHeadIcon(fw::Node* topBar) {
    auto* icon = dynamic_cast<fw::Sprite*>(topBar->getChildByTag(kHeadIcon));
    if (icon == nullptr) return;
    const std::string& style = User::Instance()->style;
    auto* textures = fw::TextureCache::getInstance();
    // The style is first tried as a picture name of its own; the upload path is looked up just
    // when that fails.
    fw::Texture2D* picture = textures->addImage(style);
    if (picture == nullptr) {
        const std::string uploaded = CFunctionalManager::getInstance()->getUploadPicturePath(style);
        if (!uploaded.empty()) picture = textures->addImage(uploaded);
    }
    if (picture) icon->setTexture(picture);
}

void TopBarView::countTo(fw::Node* node, int value) {
    auto* label = dynamic_cast<fw::ui::Text*>(node);
    if (label == nullptr) return;
    // Counting starts from the number on screen, not from a stored old value, so a count that is
    // interrupted continues from where it stood. From 100 to 130 it passes through the numbers
    // between them.
    const int shown = StringKit::getIntFromString(label->getString());
    label->stopActionByTag(kCountActionTag);
    // The steps are fractional, and the cast drops the fraction so the label shows whole numbers.
    // The raw label pointer is used by an action that runs on that same label.
    auto* count = fw::ActionFloat::create(kCountSeconds, shown, value, [label](double now) {
        label->setString(StringKit::getNumString(static_cast<int>(now)));
    });
    count->setTag(kCountActionTag);
    label->runAction(count);
}
