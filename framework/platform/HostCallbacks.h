// The game's handlers of the host's callbacks, by name and type signature. A host backend turns
// each callback it receives (an exported native function on the phone, a direct call on the
// desktop) into invoke(); a callback nobody handles does nothing and answers the empty value.
// Callbacks must arrive on the main thread: their handlers change game state.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/platform/HostFunctionTable.h"
#include "framework/platform/HostValue.h"

namespace fw {

class HostCallbacks {
public:
    // A typed handler, as HostFunctionTable::add takes it; replaces an earlier one.
    template <class F>
    static bool set(const std::string& name, std::string_view signature, F&& handler) {
        return table().add(name, signature, std::forward<F>(handler));
    }
    static void clear() { table().clear(); }

    // Runs the handler; nullopt when none is set or the arguments do not fit its signature.
    static std::optional<HostValue> invoke(const std::string& name, std::string_view signature,
                                           const HostArguments& arguments);

private:
    static HostFunctionTable& table();
};

}  // namespace fw
