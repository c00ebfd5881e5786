// The session player's answers to popups and prompts.
#include "desktop/SessionPopups.h"

#include <string>
#include <vector>

#include "desktop/NodeQuery.h"
#include "desktop/SessionChoices.h"
#include "framework/scene/Node.h"
#include "framework/ui/Button.h"
#include "framework/ui/LayoutRoot.h"
#include "popups/ChangeCoins.h"
#include "popups/LevelUpPrompt.h"
#include "popups/Shopping.h"
#include "scenes/map/SettingsPopup.h"
#include "scenes/play/BingoCelebration.h"
#include "scenes/play/BonusOverPopup.h"
#include "scenes/play/BonusStarTip.h"
#include "scenes/play/TimeOfferPopup.h"
#include "scenes/play/TouchCover.h"
#include "widgets/LayoutPopup.h"
#include "widgets/ModalOverlay.h"

namespace tidewick::host {
namespace {

// The pictures of the close buttons popups show.
constexpr const char* kClosePictures[] = {"close.png", "close_ios_n.png", "popup_close.png",
                                          "rate_close_n.png", "box_ani_close.png"};

// The three types that count as lying over a screen. A popup derived from none of them is not
// found by topmost, and SessionPlayer::step then acts on the screen beneath it.
bool isPopup(const fw::Node* node) {
    return dynamic_cast<const ModalOverlay*>(node) || dynamic_cast<const TouchCover*>(node) ||
           dynamic_cast<const SettingsPopup*>(node);
}

// A picture matches by its whole file name, bare or after a folder. The slash put before the name
// matters: "ui/close.png" matches "close.png", while "big_close.png" does not.
bool showsClosePicture(const fw::Node& node) {
    const std::string picture = node.describePicture();
    for (const char* close : kClosePictures) {
        if (picture == close || picture.ends_with(std::string("/") + close)) return true;
    }
    return false;
}

// Looks for a tag at a fixed place: under the layout's panel if the popup has one, else under the
// popup itself, and one level further down when `panel` is not 0. A missing panel, a missing child
// and a hidden child all give nullptr, which answerShop reads as "that tab is not open".
fw::Node* panelChild(fw::Node& popup, int panel, int tag) {
    auto* layout = dynamic_cast<LayoutPopup*>(&popup);
    fw::Node* parent = &popup;
    if (layout && layout->getPanel()) parent = layout->getPanel();
    if (panel != 0) parent = parent->getChildByTag(panel);
    fw::Node* child = parent ? parent->getChildByTag(tag) : nullptr;
    return child && child->isVisibleOnScreen() ? child : nullptr;
}

// Nothing to tap makes SessionPlayer::onPopup wait a tenth of a second and ask again, with fresh
// draws.
std::optional<fw::Vec2> centreOfChild(fw::Node& popup, int panel, int tag) {
    fw::Node* child = panelChild(popup, panel, tag);
    return child ? std::optional(NodeQuery::centreOf(*child)) : std::nullopt;
}

}  // namespace

// The list runs in drawing order, so the walk from its end meets the popup in front first. Hidden
// popups are passed over, as they may still hang in the tree.
fw::Node* SessionPopups::topmost(fw::Node* scene) {
    if (scene == nullptr) return nullptr;
    std::vector<fw::Node*> drawn;
    fw::Node::collectInDrawOrder(scene, drawn);
    for (auto node = drawn.rbegin(); node != drawn.rend(); ++node) {
        if (isPopup(*node) && (*node)->isVisibleOnScreen()) return *node;
    }
    return nullptr;
}

// The particular types are tested before the general close button, which would otherwise dismiss
// them without a choice. Nothing is remembered between calls: each one looks at the popup as it
// stands and draws its choices anew.
std::optional<fw::Vec2> SessionPopups::answer(fw::Node& popup, bool needChips) {
    if (dynamic_cast<BingoCelebration*>(&popup)) return std::nullopt;
    // Declining is listed twice among four values, so half of the draws decline and a quarter go
    // to each length of time.
    if (dynamic_cast<TimeOfferPopup*>(&popup)) {
        return tagOf(popup,
                     _choices.oneOf({TimeOfferPopup::kTenSeconds, TimeOfferPopup::kTwentySeconds,
                                     TimeOfferPopup::kNoThanks, TimeOfferPopup::kNoThanks}));
    }
    if (dynamic_cast<BonusOverPopup*>(&popup))
        return tagOf(popup, _choices.oneOf({BonusOverPopup::kLetEnd, BonusOverPopup::kExtend}));
    if (auto* tip = dynamic_cast<BonusStarTip*>(&popup))
        return NodeQuery::centreOf(*tip->closeButton());
    // A level-up prompt closes on any touch once its award is paid.
    if (dynamic_cast<LevelUpPrompt*>(&popup)) return NodeQuery::centreOf(popup);
    if (dynamic_cast<Shopping*>(&popup)) return answerShop(popup, needChips);
    if (dynamic_cast<ChangeCoins*>(&popup)) return answerExchange(popup);
    if (dynamic_cast<TouchCover*>(&popup) && !closeButtonOf(popup)) return std::nullopt;
    return closeButtonOf(popup);
}

// Out of chips, it buys a chip pack; otherwise it mostly closes the shop, and now and then
// buys a pack of chips, coins or power-ups or opens the coin exchange, turning to its tab first.
std::optional<fw::Vec2> SessionPopups::answerShop(fw::Node& popup, bool needChips) {
    // `tab` is the button that brings up `panel`, and `buttons` are the tags looked for inside
    // that panel.
    struct Offer {
        int tab, panel;
        std::vector<int> buttons;
    };
    static const Offer kOffers[] = {
        {Shopping::kChipsTab, Shopping::kChipsPanel, {0, 1, 2, 3, 4, 5}},
        {Shopping::kCoinsTab,
         Shopping::kCoinsPanel,
         {6, 7, 8, 9, 10, 11, Shopping::kExchangeButton}},
        {Shopping::kPropsTab,
         Shopping::kPropsPanel,
         {11, 12, 13, 14, Shopping::kSmallPropPack, Shopping::kLargePropPack}},
    };
    // Out of chips, the test stops before the dice are thrown, so the shop is not closed here.
    // Otherwise 60 draws in a hundred close it and the other 40 are shared evenly by the three
    // offers, about 13 each.
    if (!needChips && _choices.chance(60)) return centreOfChild(popup, 0, Shopping::kCloseButton);
    const Offer& offer = needChips ? kOffers[0] : kOffers[_choices.between(0, 2)];
    const int button =
        offer.buttons[_choices.between(0, static_cast<int>(offer.buttons.size()) - 1)];
    // A button that cannot be seen means another tab is open, so this answer only turns to the
    // right one. The purchase waits for a later call, which draws again and, unless chips are
    // needed, may pick another offer or close the shop.
    if (!panelChild(popup, offer.panel, button)) return centreOfChild(popup, 0, offer.tab);
    return centreOfChild(popup, offer.panel, button);
}

std::optional<fw::Vec2> SessionPopups::answerExchange(fw::Node& popup) {
    // Plus has two of the four places, so half of the draws raise the amount, a quarter exchange
    // and a quarter close. The visit goes on, one tap for each call, until the popup is gone.
    const int tag = _choices.oneOf({ChangeCoins::kPlusButton, ChangeCoins::kPlusButton,
                                    ChangeCoins::kExchangeButton, ChangeCoins::kCloseButton});
    return centreOfChild(popup, 0, tag);
}

// Searches by tag without being told a panel, unlike centreOfChild, which looks in one given
// place.
std::optional<fw::Vec2> SessionPopups::tagOf(fw::Node& popup, int tag) const {
    fw::Node* node = NodeQuery::findTopmostVisible(&popup, std::to_string(tag));
    return node ? std::optional(NodeQuery::centreOf(*node)) : std::nullopt;
}

// Its close button, else (a prompt with one answer, such as "OK") its topmost button.
std::optional<fw::Vec2> SessionPopups::closeButtonOf(fw::Node& popup) {
    std::vector<fw::Node*> drawn;
    fw::Node::collectInDrawOrder(&popup, drawn);
    // Hidden nodes go first, so that neither pass below can choose a spot where nothing is seen.
    std::erase_if(drawn, [](const fw::Node* node) { return !node->isVisibleOnScreen(); });
    // Two passes rather than one: a close picture wins even when another button is drawn over or
    // after it. A single pass could tap a purchase button in its place.
    for (auto node = drawn.rbegin(); node != drawn.rend(); ++node) {
        if (showsClosePicture(**node)) return NodeQuery::centreOf(**node);
    }
    for (auto node = drawn.rbegin(); node != drawn.rend(); ++node) {
        if (dynamic_cast<fw::ui::Button*>(*node)) return NodeQuery::centreOf(**node);
    }
    return std::nullopt;
}

}  // namespace tidewick::host
