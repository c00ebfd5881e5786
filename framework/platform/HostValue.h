// The values that cross the host bridge: the kinds a host method's type signature may name
// (nothing, a boolean, a 32-bit integer, a text) and one value of any of them.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace fw {

// In the order of HostValue's alternatives, so that a value's index is its kind.
enum class HostType { Void, Bool, Int, String };

using HostValue = std::variant<std::monostate, bool, int, std::string>;
using HostArguments = std::vector<HostValue>;

inline HostType hostTypeOf(const HostValue& value) {
    return static_cast<HostType>(value.index());
}

// The value a call of that kind answers when nothing could be called: none, false, 0, "".
inline HostValue emptyHostValue(HostType type) {
    switch (type) {
        case HostType::Bool:
            return false;
        case HostType::Int:
            return 0;
        case HostType::String:
            return std::string();
        case HostType::Void:
            break;
    }
    return std::monostate();
}

// The C++ type of each kind, for typed calls and typed registrations.
template <class T>
struct HostTypeOf;
template <>
struct HostTypeOf<void> {
    static constexpr HostType value = HostType::Void;
};
template <>
struct HostTypeOf<bool> {
    static constexpr HostType value = HostType::Bool;
};
template <>
struct HostTypeOf<int> {
    static constexpr HostType value = HostType::Int;
};
template <>
struct HostTypeOf<std::string> {
    static constexpr HostType value = HostType::String;
};

}  // namespace fw
