// The desktop host's bridge backend: registered C++ callables.
#include "host/bridge/native/NativeHostBackend.h"

namespace tidewick {

std::optional<fw::HostValue> NativeHostBackend::callStatic(const std::string& name,
                                                           const fw::HostSignature& signature,
                                                           const fw::HostArguments& arguments) {
    return _methods.call(name, signature.text(), arguments);
}

}  // namespace tidewick
