// Reads host type signatures ("(IIZ)V", "(Ljava/lang/String;)Ljava/lang/String;").
#include "framework/platform/HostSignature.h"

#include <optional>

namespace fw {

namespace {

// Reads a signature from left to right, each step cutting what it has read off the front of a
// view. parse() expects an opening parenthesis, parameter kinds, a closing one and exactly one
// answer kind; accepts() then compares arguments with the result. "(IZ)V" gives the parameters Int
// and Bool and the answer Void.
constexpr std::string_view kStringType = "Ljava/lang/String;";

// Reads one kind at the front of `rest` and drops it from there; nullopt when none fits.
std::optional<HostType> readType(std::string_view& rest) {
    if (rest.starts_with(kStringType)) {
        rest.remove_prefix(kStringType.size());
        return HostType::String;
    }
    if (rest.empty()) return std::nullopt;
    const char code = rest.front();
    rest.remove_prefix(1);
    switch (code) {
        case 'V':
            return HostType::Void;
        case 'Z':
            return HostType::Bool;
        case 'I':
            return HostType::Int;
        default:
            return std::nullopt;
    }
}

}  // namespace

HostSignature HostSignature::parse(std::string_view text) {
    HostSignature signature;
    // The text is kept even when parsing fails, so that a warning can quote it. _valid stays false
    // on each early return.
    signature._text = std::string(text);
    std::string_view rest = text;
    if (!rest.starts_with('(')) return signature;
    rest.remove_prefix(1);
    while (!rest.empty() && rest.front() != ')') {
        const std::optional<HostType> type = readType(rest);
        if (!type || *type == HostType::Void) return signature;
        signature._parameters.push_back(*type);
    }
    if (rest.empty()) return signature;
    rest.remove_prefix(1);
    const std::optional<HostType> answer = readType(rest);
    // Text left after the answer kind spoils the signature, as in "(I)VI".
    if (!answer || !rest.empty()) return signature;
    signature._returnType = *answer;
    signature._valid = true;
    return signature;
}

bool HostSignature::accepts(const HostArguments& arguments) const {
    // Validity is tested first because a failed parse keeps the parameters read so far: "(IX)V"
    // still holds one Int.
    if (!_valid || arguments.size() != _parameters.size()) return false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (hostTypeOf(arguments[i]) != _parameters[i]) return false;
    }
    return true;
}

}  // namespace fw
