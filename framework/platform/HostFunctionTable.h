// Callables kept by name and type signature: the host methods a desktop host provides, and the
// game's handlers of the host's callbacks. A call names the function and its signature and
// finds it at that moment; nothing registered, or arguments that do not fit, call nothing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/platform/HostSignature.h"
#include "framework/platform/HostValue.h"

namespace fw {

using HostFunction = std::function<HostValue(const HostArguments&)>;

class HostFunctionTable {
public:
    // Registers a typed callable: parameters int, bool or std::string (by value or const
    // reference), answer void, bool, int or std::string. Its types must be the signature's;
    // otherwise nothing is registered and a warning is logged. Replaces an earlier entry.
    template <class F>
    bool add(const std::string& name, std::string_view signature, F&& callable) {
        return addTyped(name, signature, std::function{std::forward<F>(callable)});
    }
    // Registers a callable that takes the arguments as they come; the answer must be of the
    // signature's answer kind (the table answers the empty value of that kind otherwise).
    bool addUntyped(const std::string& name, std::string_view signature, HostFunction function);
    void remove(const std::string& name, std::string_view signature);
    void clear() { _functions.clear(); }
    bool contains(const std::string& name, std::string_view signature) const;

    // Calls the function registered under name + signature; nullopt when there is none or the
    // arguments do not fit the signature.
    std::optional<HostValue> call(const std::string& name, std::string_view signature,
                                  const HostArguments& arguments) const;

private:
    struct Entry {
        HostSignature signature;
        HostFunction function;
    };
    using Key = std::pair<std::string, std::string>;

    template <class R, class... A>
    bool addTyped(const std::string& name, std::string_view signature,
                  std::function<R(A...)> callable) {
        const HostSignature parsed = HostSignature::parse(signature);
        const bool fits =
            parsed.isValid() && parsed.returnType() == HostTypeOf<R>::value &&
            parsed.parameters() == std::vector<HostType>{HostTypeOf<std::decay_t<A>>::value...};
        if (!fits) return reject(name, signature);
        _functions[Key(name, signature)] = {parsed, wrap(std::move(callable))};
        return true;
    }

    template <class R, class... A>
    static HostFunction wrap(std::function<R(A...)> callable) {
        return [callable = std::move(callable)](const HostArguments& arguments) -> HostValue {
            return invoke(callable, arguments, std::index_sequence_for<A...>{});
        };
    }

    // The arguments were checked against the signature, so every std::get finds its kind.
    template <class R, class... A, size_t... I>
    static HostValue invoke(const std::function<R(A...)>& callable, const HostArguments& arguments,
                            std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            callable(std::get<std::decay_t<A>>(arguments[I])...);
            return std::monostate();
        } else {
            return HostValue(callable(std::get<std::decay_t<A>>(arguments[I])...));
        }
    }

    static bool reject(const std::string& name, std::string_view signature);

    std::map<Key, Entry, std::less<>> _functions;
};

}  // namespace fw
