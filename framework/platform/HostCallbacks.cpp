// The game's handlers of the host's callbacks.
#include "framework/platform/HostCallbacks.h"

namespace fw {

HostFunctionTable& HostCallbacks::table() {
    static HostFunctionTable handlers;
    return handlers;
}

std::optional<HostValue> HostCallbacks::invoke(const std::string& name, std::string_view signature,
                                               const HostArguments& arguments) {
    return table().call(name, signature, arguments);
}

}  // namespace fw
