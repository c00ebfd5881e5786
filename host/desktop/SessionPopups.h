// How the session player answers whatever popup or prompt lies on top: the time offer bought or
// declined, the bonus-over popup, tips and prize prompts read and closed, level-up prompts
// tapped away once paid, the shop bought from or closed, the coin exchange used or closed; any
// other popup is closed by its close button. A celebration or a count-down is waited out.
#pragma once

#include <optional>

#include "framework/base/Geometry.h"

namespace fw {
class Node;
}

namespace tidewick::host {

class SessionChoices;

class SessionPopups {
public:
    explicit SessionPopups(SessionChoices& choices) : _choices(choices) {}

    // The popup, prompt or cover drawn on top of `scene`, or nullptr when none is open.
    static fw::Node* topmost(fw::Node* scene);
    // Where to tap to answer `popup` now; nothing while it is to be waited out. `needChips`
    // asks the shop for chips.
    std::optional<fw::Vec2> answer(fw::Node& popup, bool needChips);

private:
    std::optional<fw::Vec2> answerShop(fw::Node& popup, bool needChips);
    std::optional<fw::Vec2> answerExchange(fw::Node& popup);
    std::optional<fw::Vec2> tagOf(fw::Node& popup, int tag) const;
    static std::optional<fw::Vec2> closeButtonOf(fw::Node& popup);

    SessionChoices& _choices;
};

}  // namespace tidewick::host
