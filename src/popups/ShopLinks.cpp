// The dressing layers' way into the shop (a stand-in until the shop lands).
#include "popups/ShopLinks.h"

void ShopLinks::openCoinsShop(fw::Node*) {}
