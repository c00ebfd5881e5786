// What a host bridge backend does: find one of the host's static methods by name and type
// signature at the moment of the call and call it. The desktop host's backend keeps C++
// callables; the phone's backend goes through the platform's native interface.
#pragma once

#include <optional>
#include <string>

#include "framework/platform/HostSignature.h"
#include "framework/platform/HostValue.h"

namespace fw {

class HostMethodBackend {
public:
    virtual ~HostMethodBackend() = default;

    // `signature` is valid and the arguments fit it. Answers the method's value (of the
    // signature's answer kind), or nullopt when the host has no such method.
    virtual std::optional<HostValue> callStatic(const std::string& name,
                                                const HostSignature& signature,
                                                const HostArguments& arguments) = 0;
};

}  // namespace fw
