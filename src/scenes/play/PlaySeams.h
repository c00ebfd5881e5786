// The play screen's call into a screen built elsewhere: the result screen, which the round
// hands over to when it ends.
#pragma once

namespace fw {
class Scene;
}

class PlaySeams {
public:
    // The result screen of the round that just ended.
    static fw::Scene* resultScene();
};
