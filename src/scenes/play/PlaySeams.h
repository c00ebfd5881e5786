// The play screen's call into a screen built elsewhere: the result screen. SEAM: until that
// screen is in the game, the round ends on an empty scene; replace this with the real call when
// it lands.
#pragma once

namespace fw {
class Scene;
}

class PlaySeams {
public:
    // The result screen of the round that just ended.
    static fw::Scene* resultScene();
};
