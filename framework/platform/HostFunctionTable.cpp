// Callables kept by name and type signature, found at the moment of each call.
#include "framework/platform/HostFunctionTable.h"

#include "framework/base/Log.h"

namespace fw {

// Stores callables under the exact pair of name and signature text, and checks arguments and
// answer around each call. Registration parses the signature once and keeps it in the entry;
// call() then uses that parsed form to vet the arguments and the kind of the answer. An empty
// callable is refused here, since calling an empty std::function would throw.
bool HostFunctionTable::addUntyped(const std::string& name, std::string_view signature,
                                   HostFunction function) {
    const HostSignature parsed = HostSignature::parse(signature);
    if (!parsed.isValid() || !function) return reject(name, signature);
    _functions[Key(name, signature)] = {parsed, std::move(function)};
    return true;
}

void HostFunctionTable::remove(const std::string& name, std::string_view signature) {
    _functions.erase(Key(name, signature));
}

bool HostFunctionTable::contains(const std::string& name, std::string_view signature) const {
    return _functions.find(Key(name, signature)) != _functions.end();
}

std::optional<HostValue> HostFunctionTable::call(const std::string& name,
                                                 std::string_view signature,
                                                 const HostArguments& arguments) const {
    const auto found = _functions.find(Key(name, signature));
    // The typed wrappers read arguments by index and kind, so a wrong count or kind has to stop
    // here.
    if (found == _functions.end() || !found->second.signature.accepts(arguments)) {
        return std::nullopt;
    }
    // A copy, so that the function may change the table while it runs.
    const Entry entry = found->second;
    HostValue answer = entry.function(arguments);
    // An untyped callable may answer any kind: under "(I)Z" an int 1 becomes false, not true.
    if (hostTypeOf(answer) != entry.signature.returnType()) {
        return emptyHostValue(entry.signature.returnType());
    }
    return answer;
}

bool HostFunctionTable::reject(const std::string& name, std::string_view signature) {
    Log::warning("HostFunctionTable", "not registered: " + name + " " + std::string(signature) +
                                          " (the signature does not fit the callable)");
    return false;
}

}  // namespace fw
