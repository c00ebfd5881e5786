// The game's door to the host: static host methods called by name and type signature
// ("IAPPay", "(I)V"), looked up at the moment of the call through the installed backend.
// When there is no backend, the host lacks the method, or the arguments do not fit the
// signature, the call does nothing and answers the empty value of its kind.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/platform/HostMethodBackend.h"
#include "framework/platform/HostValue.h"

namespace fw {

class HostMethods {
public:
    // The backend every call goes through from now on (nullptr: none).
    static void setBackend(std::unique_ptr<HostMethodBackend> backend);
    static HostMethodBackend* getBackend();

    // Answers the method's value, or nullopt when nothing could be called.
    static std::optional<HostValue> call(const std::string& name, std::string_view signature,
                                         const HostArguments& arguments);

    // Typed calls; the arguments are int, bool or text.
    template <class... A>
    static void callVoid(const std::string& name, std::string_view signature, A&&... arguments) {
        call(name, signature, pack(std::forward<A>(arguments)...));
    }
    template <class... A>
    static bool callBool(const std::string& name, std::string_view signature, A&&... arguments) {
        return answerOr(call(name, signature, pack(std::forward<A>(arguments)...)), false);
    }
    template <class... A>
    static int callInt(const std::string& name, std::string_view signature, A&&... arguments) {
        return answerOr(call(name, signature, pack(std::forward<A>(arguments)...)), 0);
    }
    template <class... A>
    static std::string callString(const std::string& name, std::string_view signature,
                                  A&&... arguments) {
        return answerOr(call(name, signature, pack(std::forward<A>(arguments)...)), std::string());
    }

private:
    static HostValue argument(int value) { return value; }
    static HostValue argument(bool value) { return value; }
    static HostValue argument(std::string value) { return value; }
    static HostValue argument(const char* value) { return std::string(value); }

    template <class... A>
    static HostArguments pack(A&&... arguments) {
        return HostArguments{argument(std::forward<A>(arguments))...};
    }

    template <class T>
    static T answerOr(const std::optional<HostValue>& answer, T empty) {
        const T* value = answer ? std::get_if<T>(&*answer) : nullptr;
        return value != nullptr ? *value : empty;
    }
};

}  // namespace fw
