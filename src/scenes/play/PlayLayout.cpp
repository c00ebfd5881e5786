// What the play screen needs from "gamePlay.csb".
#include "scenes/play/PlayLayout.h"

#include "framework/scene/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/Text.h"
#include "scenes/play/PlayGameScene.h"

// Builds the list of nodes on the first call and returns the same list by reference afterwards.
// Each entry is a path of tags from the layout's root downwards: {kTwoCardPanel, 2, kBingoButton}
// is the button inside place 2 of the two-card panel. A type in angle brackets also states the
// kind of node needed there.
const std::vector<fw::ui::RequiredNode>& PlayLayout::requiredNodes() {
    using fw::ui::Button;
    using fw::ui::required;
    using fw::ui::Text;
    using Tag = PlayGameScene::Tag;
    // Tags of the enum that are absent here, such as kBonusTimerFrame, are not covered by this
    // list.
    static const std::vector<fw::ui::RequiredNode> nodes = {
        required<Text>({Tag::kPageText}),
        required<Button>({Tag::kPageButton}),
        required<Text>({Tag::kClockText}),
        required<fw::Sprite>({Tag::kBackground}),
        required<Button>({Tag::kLeaveButton}),
        required<fw::Sprite>({Tag::kBallSprite}),
        required<Text>({Tag::kBallSprite, Tag::kBallNumber}),
        required({Tag::kBallDecoration}),
        required<Button>({Tag::kNextButton}),
        required({Tag::kStarBar}),
        required<Text>({Tag::kBonusTimer}),
        required<Text>({Tag::kBonusPot}),
        required<fw::Sprite>({Tag::kPowerUpStatus}),
        required<Button>({Tag::kPowerUpButton}),
        required({Tag::kMeterHolder}),
        required({Tag::kTwoCardPanel, 1}),
        required({Tag::kTwoCardPanel, 2}),
        required<Button>({Tag::kTwoCardPanel, 1, Tag::kBingoButton}),
        required<Button>({Tag::kTwoCardPanel, 2, Tag::kBingoButton}),
        required({Tag::kOneCardPanel, 1}),
        required<Button>({Tag::kOneCardPanel, 1, Tag::kBingoButton}),
    };
    return nodes;
}
