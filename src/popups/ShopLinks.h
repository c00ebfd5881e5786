// The dressing layers' way into the shop, which is built elsewhere.
//
// SEAM: while the shop has not landed on main, opening it does nothing; the function names the
// calls it becomes.
#pragma once

namespace fw {
class Node;
}

class ShopLinks {
public:
    // Adds a shop on its coins tab over `parent` (Shopping::create + choiceCoins(nullptr)).
    static void openCoinsShop(fw::Node* parent);
};
