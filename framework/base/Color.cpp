// Colour value types: parsing of hex colour texts.
#include "framework/base/Color.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace fw {

// Packs the digits into one 32-bit RGBA number and cuts it into four bytes.
Color4B Color4B::fromHex(const char* text) {
    if (text == nullptr || text[0] != '#') return {};
    const size_t digits = std::strlen(text + 1);
    if (digits != 6 && digits != 8) return {};
    char* end = nullptr;
    const unsigned long value = std::strtoul(text + 1, &end, 16);
    if (*end != '\0') return {};
    // Six digits move up one byte to make room for alpha 0xff: "#102030" becomes 0x102030ff,
    // giving 16, 32, 48, 255.
    const unsigned long rgba = digits == 6 ? (value << 8) | 0xff : value;
    return {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
            static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
}

}  // namespace fw
