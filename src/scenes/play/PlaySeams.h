// The play screen's calls into screens built elsewhere: the shop, the prize prompt and the
// result screen. SEAM: until the shop and the prize prompt are wired in, these stand in for them
// (the shop does not open, the prize prompt pays at once); each is to be replaced by the real
// call. The result screen is the real one.
#pragma once

#include <string>

namespace fw {
class Scene;
}

class PlaySeams {
public:
    enum class ShopTab { kCoins, kChips };
    // Opens the shop on `tab` over the running scene.
    static void openShop(ShopTab tab);
    // Shows the prize prompt of `type`, which dispatches `noticeEvent` when it is closed.
    static void showPromptTip(int type, const std::string& noticeEvent, const std::string& text);
    // The result screen of the round that just ended.
    static fw::Scene* resultScene();
};
