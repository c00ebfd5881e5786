// Calls the host's static methods through the installed backend.
#include "framework/platform/HostMethods.h"

#include "framework/base/Log.h"
#include "framework/platform/HostSignature.h"

namespace fw {

namespace {

// Holds the one installed backend and passes checked calls to it. call() parses the signature,
// tests the arguments, asks the backend, then checks the kind of the answer, so the backend sees
// only valid signatures with fitting arguments.
std::unique_ptr<HostMethodBackend>& installedBackend() {
    static std::unique_ptr<HostMethodBackend> backend;
    return backend;
}

}  // namespace

// The previous backend is destroyed here, so pointers got earlier from getBackend() dangle.
void HostMethods::setBackend(std::unique_ptr<HostMethodBackend> backend) {
    installedBackend() = std::move(backend);
}

HostMethodBackend* HostMethods::getBackend() {
    return installedBackend().get();
}

std::optional<HostValue> HostMethods::call(const std::string& name, std::string_view signature,
                                           const HostArguments& arguments) {
    const HostSignature parsed = HostSignature::parse(signature);
    // A malformed signature accepts nothing and therefore ends here too, even with no arguments.
    if (!parsed.accepts(arguments)) {
        // A caller's mistake, not a host without the method: say so.
        Log::warning("HostMethods", "arguments do not fit " + name + " " + parsed.text());
        return std::nullopt;
    }
    HostMethodBackend* backend = getBackend();
    if (backend == nullptr) return std::nullopt;
    std::optional<HostValue> answer = backend->callStatic(name, parsed, arguments);
    // Under "(I)Z" a text answer is replaced by false.
    if (answer && hostTypeOf(*answer) != parsed.returnType()) {
        return emptyHostValue(parsed.returnType());
    }
    return answer;
}

}  // namespace fw
