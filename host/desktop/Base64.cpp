// Base64 with padding.
#include "desktop/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tidewick::host {
namespace {

// Both directions work on 24-bit groups: three bytes go in and come out as four 6-bit values, each
// an index into this alphabet. Decoding uses a table inverted from the same alphabet, so the two
// directions agree.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotALetter = -1;

// Bytes outside the alphabet keep -1, '=' among them, which is how decode refuses them.
constexpr std::array<int, 256> letterValues() {
    std::array<int, 256> values{};
    values.fill(kNotALetter);
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = i;
    return values;
}

}  // namespace

std::string Base64::encode(const std::string& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0);
        // One byte gives two letters and "==", two bytes give three letters and "=".
        for (size_t i = 0; i < 4; ++i)
            text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<std::string> Base64::decode(const std::string& text) {
    static constexpr std::array<int, 256> kValues = letterValues();
    if (text.size() % 4 != 0) return std::nullopt;
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        // Padding is taken off the last group alone, so an '=' anywhere earlier is looked up as a
        // letter and refused.
        const size_t letters = last ? 4 - padding : 4;
        uint32_t group = 0;
        for (size_t i = 0; i < 4; ++i) {
            const int value = i < letters ? kValues[static_cast<unsigned char>(text[at + i])] : 0;
            if (value == kNotALetter) return std::nullopt;
            group = group << 6 | static_cast<uint32_t>(value);
        }
        // Four letters carry three bytes, three carry two, two carry one.
        for (size_t i = 0; i + 1 < letters; ++i)
            bytes += static_cast<char>(group >> (16 - 8 * i) & 0xff);
    }
    return bytes;
}

}  // namespace tidewick::host
