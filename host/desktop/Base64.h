// Base64 (RFC 4648, with padding): how a recording carries the bytes of the store it started
// from inside a line of text.
#pragma once

#include <optional>
#include <string>

namespace tidewick::host {

class Base64 {
public:
    static std::string encode(const std::string& bytes);
    // nullopt when `text` is not base64 (a wrong letter, a wrong length, padding in the middle).
    static std::optional<std::string> decode(const std::string& text);
};

}  // namespace tidewick::host
