// The desktop host's bridge backend: the host's static methods are C++ callables that the host
// registers by name and type signature, e.g. add("IAPPay", "(I)V", [](int item) { ... }).
// Each call looks the method up at that moment, so methods may come and go while the game runs.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "framework/platform/HostFunctionTable.h"
#include "framework/platform/HostMethodBackend.h"

namespace tidewick {

class NativeHostBackend : public fw::HostMethodBackend {
public:
    // A typed callable whose types are those of the signature; replaces an earlier one.
    template <class F>
    bool add(const std::string& name, std::string_view signature, F&& method) {
        return _methods.add(name, signature, std::forward<F>(method));
    }
    void remove(const std::string& name, std::string_view signature) {
        _methods.remove(name, signature);
    }

    std::optional<fw::HostValue> callStatic(const std::string& name,
                                            const fw::HostSignature& signature,
                                            const fw::HostArguments& arguments) override;

private:
    fw::HostFunctionTable _methods;
};

}  // namespace tidewick
