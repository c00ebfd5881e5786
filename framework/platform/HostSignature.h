// A host method's type signature in the native-interface notation, e.g. "(I)V" or
// "(Ljava/lang/String;)Z", read into its parameter kinds and its answer kind. Only the kinds
// that cross the bridge are accepted: V (answer only), Z, I and Ljava/lang/String;.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/platform/HostValue.h"

namespace fw {

class HostSignature {
public:
    // An invalid signature (isValid() false) when the text is malformed or names another kind.
    static HostSignature parse(std::string_view text);

    bool isValid() const { return _valid; }
    const std::string& text() const { return _text; }
    const std::vector<HostType>& parameters() const { return _parameters; }
    HostType returnType() const { return _returnType; }
    // True when the arguments match the parameters one for one, kind for kind.
    bool accepts(const HostArguments& arguments) const;

private:
    std::string _text;
    std::vector<HostType> _parameters;
    HostType _returnType = HostType::Void;
    bool _valid = false;
};

}  // namespace fw
