// Texts across the native interface. The game's texts are UTF-8; Java strings are UTF-16.
// The conversion goes through UTF-16 explicitly rather than the interface's "modified UTF-8"
// calls, which reject (and on some virtual machines abort on) ordinary UTF-8 such as emoji
// or malformed bytes. Malformed input becomes U+FFFD.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace tidewick {

class JniStrings {
public:
    // A new local reference; nullptr only when the virtual machine is out of memory.
    static jstring toJava(JNIEnv* env, std::string_view utf8);
    // A null string reads as empty text.
    static std::string toUtf8(JNIEnv* env, jstring text);

    static std::u16string utf8ToUtf16(std::string_view utf8);
    static std::string utf16ToUtf8(std::u16string_view utf16);
};

}  // namespace tidewick
