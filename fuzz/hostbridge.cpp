// Fuzzes the bridge's texts: the host-method signature notation, and (where the build has the
// native-interface bridge) the UTF-8 and UTF-16 conversions, which must round-trip valid text.
#include <cstring>

#include "FuzzSupport.h"
#include "framework/platform/HostSignature.h"
#ifdef TIDEWICK_FUZZ_JNI
#include "host/bridge/jni/JniStrings.h"
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::text(data, size);
    const fw::HostSignature signature = fw::HostSignature::parse(text);
    if (signature.isValid()) {
        fuzz::require(fw::HostSignature::parse(signature.text()).isValid());
        fw::HostArguments none;
        signature.accepts(none);
    }
#ifdef TIDEWICK_FUZZ_JNI
    using tidewick::JniStrings;
    const std::u16string wide = JniStrings::utf8ToUtf16(text);
    const std::string narrow = JniStrings::utf16ToUtf8(wide);
    // What came back is valid text, so it round-trips exactly.
    fuzz::require(JniStrings::utf16ToUtf8(JniStrings::utf8ToUtf16(narrow)) == narrow);
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    JniStrings::utf16ToUtf8(units);
#endif
    return 0;
}
