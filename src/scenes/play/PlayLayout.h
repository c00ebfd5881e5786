// The nodes the play screen needs from its layout "gamePlay.csb", with the kind each is used as;
// a layout that lacks one is not played on.
#pragma once

#include <vector>

#include "framework/ui/RequiredNodes.h"

class PlayLayout {
public:
    static const std::vector<fw::ui::RequiredNode>& requiredNodes();
};
