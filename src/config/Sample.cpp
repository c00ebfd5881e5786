// The base configuration record.
#include "config/Sample.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

// The readable class name of the run-time type, without a leading '*'.
std::string className(const std::type_info& type) {
    const char* mangled = type.name();
    // The mark is not part of the mangled name, and the demangler would reject it.
    if (*mangled == '*') ++mangled;
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // Falls back to the raw name; either text is copied into the returned string before the buffer
    // is freed.
    return status == 0 && readable ? readable.get() : mangled;
}

}  // namespace

std::string Sample::toString() const {
    std::string text = "<";
    // typeid of the object, not the pointer, names the derived class.
    text.append(className(typeid(*this))).append("> [sid=").append(std::to_string(sid));
    return text.append("],[uid=").append(std::to_string(uid)).append("]");
}

Sample* Sample::copyWithZone(Sample* target) const {
    Sample* copy = copyTargetOf<Sample>(target);
    copy->sid = sid;
    copy->uid = uid;
    return copy;
}
