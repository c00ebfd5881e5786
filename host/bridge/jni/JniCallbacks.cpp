// The game's exported native methods of the host class, handed to the game's handlers.
#include "host/bridge/jni/JniCallbacks.h"

#include <string>

#include "framework/platform/HostCallbacks.h"
#include "host/bridge/jni/JniStrings.h"

// Java_<mangled host class>_<method>, the native interface's name for a native method.
#define TIDEWICK_JNI_PASTE(a, b) a##b
// The extra level lets TIDEWICK_HOST_CLASS_MANGLED expand first, because a macro argument beside
// ## is pasted as written.
#define TIDEWICK_JNI_JOIN(a, b) TIDEWICK_JNI_PASTE(a, b)
// For newRandom, the inner join makes Java_ plus the mangled class, and the outer one adds
// _newRandom. A method name with an underscore of its own would not fit, since the interface
// writes that as _1.
#define TIDEWICK_JNI_METHOD(method) \
    TIDEWICK_JNI_JOIN(TIDEWICK_JNI_JOIN(Java_, TIDEWICK_HOST_CLASS_MANGLED), _##method)

namespace {

// One pair serves both as the key for fw::HostCallbacks and as the entry given to RegisterNatives,
// so the two routes cannot drift apart.
struct Callback {
    const char* name;
    const char* signature;
};

// The signature must match the exported function's parameters: (IIZ)V is two jints and a jboolean,
// returning nothing.
constexpr Callback kCommonProcess{"commonProcessCallback", "(IIZ)V"};
constexpr Callback kUploadImage{"getUpLoadImageCallBack", "(Ljava/lang/String;)V"};
constexpr Callback kHeadIconName{"getHeadIconName", "(I)Ljava/lang/String;"};
constexpr Callback kCurrentHeadIconNum{"getCurrentHeadIconNum", "()I"};
constexpr Callback kAddCurrentHeadIconNum{"addCurrentHeadIconNum", "()V"};
constexpr Callback kNewRandom{"newRandom", "()I"};

// Gives back `empty` both when there is no answer and when the answer holds a type other than T,
// so a Java caller still gets a usable value.
template <class T>
T invoke(const Callback& callback, const fw::HostArguments& arguments, T empty) {
    const std::optional<fw::HostValue> answer =
        fw::HostCallbacks::invoke(callback.name, callback.signature, arguments);
    const T* value = answer ? std::get_if<T>(&*answer) : nullptr;
    return value != nullptr ? *value : empty;
}

void invokeVoid(const Callback& callback, const fw::HostArguments& arguments) {
    fw::HostCallbacks::invoke(callback.name, callback.signature, arguments);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL TIDEWICK_JNI_METHOD(commonProcessCallback)(JNIEnv*, jobject, jint operation,
                                                                  jint result, jboolean success) {
    // The comparison yields a real bool, so the third argument is held as a bool, in line with the
    // Z of the signature.
    invokeVoid(kCommonProcess,
               {static_cast<int>(operation), static_cast<int>(result), success == JNI_TRUE});
}

JNIEXPORT void JNICALL TIDEWICK_JNI_METHOD(getUpLoadImageCallBack)(JNIEnv* env, jobject,
                                                                   jstring path) {
    invokeVoid(kUploadImage, {tidewick::JniStrings::toUtf8(env, path)});
}

JNIEXPORT jstring JNICALL TIDEWICK_JNI_METHOD(getHeadIconName)(JNIEnv* env, jobject, jint n) {
    // The std::string() fallback also fixes T, so a missing answer reaches Java as an empty
    // string.
    const std::string name = invoke(kHeadIconName, {static_cast<int>(n)}, std::string());
    return tidewick::JniStrings::toJava(env, name);
}

JNIEXPORT jint JNICALL TIDEWICK_JNI_METHOD(getCurrentHeadIconNum)(JNIEnv*, jobject) {
    return invoke(kCurrentHeadIconNum, {}, 0);
}

JNIEXPORT void JNICALL TIDEWICK_JNI_METHOD(addCurrentHeadIconNum)(JNIEnv*, jobject) {
    invokeVoid(kAddCurrentHeadIconNum, {});
}

JNIEXPORT jint JNICALL TIDEWICK_JNI_METHOD(newRandom)(JNIEnv*, jobject) {
    return invoke(kNewRandom, {}, 0);
}

}  // extern "C"

namespace tidewick {

bool JniCallbacks::registerWith(JNIEnv* env, jclass hostClass) {
    // Takes any function pointer type, as each callback has its own parameters. The const_casts
    // are there because JNINativeMethod may declare its text fields as plain char*.
    const auto entry = [](const Callback& callback, auto* function) {
        return JNINativeMethod{const_cast<char*>(callback.name),
                               const_cast<char*>(callback.signature),
                               reinterpret_cast<void*>(function)};
    };
    const JNINativeMethod methods[] = {
        entry(kCommonProcess, &TIDEWICK_JNI_METHOD(commonProcessCallback)),
        entry(kUploadImage, &TIDEWICK_JNI_METHOD(getUpLoadImageCallBack)),
        entry(kHeadIconName, &TIDEWICK_JNI_METHOD(getHeadIconName)),
        entry(kCurrentHeadIconNum, &TIDEWICK_JNI_METHOD(getCurrentHeadIconNum)),
        entry(kAddCurrentHeadIconNum, &TIDEWICK_JNI_METHOD(addCurrentHeadIconNum)),
        entry(kNewRandom, &TIDEWICK_JNI_METHOD(newRandom)),
    };
    const jint count = static_cast<jint>(sizeof(methods) / sizeof(methods[0]));
    // A failed registration leaves a Java exception pending, which must be cleared before the
    // caller makes further interface calls.
    if (env->RegisterNatives(hostClass, methods, count) == JNI_OK) return true;
    env->ExceptionClear();
    return false;
}

}  // namespace tidewick
