// The phone host's bridge backend: static methods of the host class through the native interface.
#include "host/bridge/jni/JniHostBackend.h"

#include <algorithm>
#include <vector>

#include "framework/base/Log.h"
#include "host/bridge/jni/JniStrings.h"

namespace tidewick {

namespace {

constexpr const char* kTag = "JniHostBackend";

// Detaches, when the thread ends, a thread that this backend attached.
struct ThreadAttachment {
    // Stays null until an attach succeeds, so a thread that was attached by someone else is not
    // detached here.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};

// At most one branch applies, as the variant holds one type. A text becomes a new local reference,
// which callInFrame's local frame releases.
jvalue toJava(JNIEnv* env, const fw::HostValue& value) {
    jvalue converted{};
    if (const int* number = std::get_if<int>(&value)) converted.i = *number;
    if (const bool* flag = std::get_if<bool>(&value)) converted.z = *flag ? JNI_TRUE : JNI_FALSE;
    if (const std::string* text = std::get_if<std::string>(&value)) {
        converted.l = JniStrings::toJava(env, *text);
    }
    return converted;
}

// Clears a pending exception; true when there was one.
bool clearException(JNIEnv* env) {
    // Few interface calls are allowed while an exception is pending, so each lookup or call that
    // may throw is followed by this check.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

JniHostBackend::JniHostBackend(JavaVM* vm, const std::string& className)
    : _vm(vm), _className(className) {
    std::replace(_className.begin(), _className.end(), '.', '/');
    // A failed lookup here is not final: _class stays null and callStatic tries again on its next
    // call.
    if (JNIEnv* env = environment()) hostClass(env);
}

JniHostBackend::~JniHostBackend() {
    JNIEnv* env = nullptr;
    // Asks GetEnv directly instead of environment(), so that destruction never attaches a thread.
    // The global reference is deleted only when the current thread is already attached.
    const bool attached = _vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK;
    if (_class != nullptr && attached) env->DeleteGlobalRef(_class);
}

JNIEnv* JniHostBackend::environment() const {
    JNIEnv* env = nullptr;
    const jint state = _vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (state == JNI_OK) return env;
    // Only a detached thread can be helped by attaching; another state, such as an unsupported
    // version, ends here.
    if (state != JNI_EDETACHED) return nullptr;
    // One per thread, destroyed at thread exit. Later calls on the same thread return early
    // through JNI_OK and do not attach again.
    thread_local ThreadAttachment attachment;
    if (_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        fw::Log::warning(kTag, "cannot attach the calling thread to the virtual machine");
        return nullptr;
    }
    attachment.vm = _vm;
    return env;
}

jclass JniHostBackend::hostClass(JNIEnv* env) {
    if (_class != nullptr) return _class;
    jclass local = env->FindClass(_className.c_str());
    if (clearException(env) || local == nullptr) return nullptr;
    // The local reference is good only on this thread and for a limited time; the global one may
    // be kept in _class and used from other threads.
    _class = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return _class;
}

// An empty optional means the call was not made: no environment, no class, no such method or no
// local frame. A method that ran, even one that threw, gives a value.
std::optional<fw::HostValue> JniHostBackend::callStatic(const std::string& name,
                                                        const fw::HostSignature& signature,
                                                        const fw::HostArguments& arguments) {
    JNIEnv* env = environment();
    if (env == nullptr) return std::nullopt;
    jclass host = hostClass(env);
    if (host == nullptr) return std::nullopt;
    // Name and signature must both match, so an overload with other parameter or return types is
    // not picked.
    jmethodID method = env->GetStaticMethodID(host, name.c_str(), signature.text().c_str());
    if (clearException(env) || method == nullptr) return std::nullopt;
    return callInFrame(env, name, method, signature, arguments);
}

std::optional<fw::HostValue> JniHostBackend::callInFrame(JNIEnv* env, const std::string& name,
                                                         jmethodID method,
                                                         const fw::HostSignature& signature,
                                                         const fw::HostArguments& arguments) {
    // A frame of its own, so that the game thread, which stays attached for good, never piles
    // up local references.
    if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + 2) != JNI_OK) {
        // A refused frame leaves an out-of-memory exception pending. Nothing was pushed, so there
        // is nothing to pop.
        clearException(env);
        return std::nullopt;
    }
    std::vector<jvalue> converted;
    for (const fw::HostValue& argument : arguments)
        converted.push_back(toJava(env, argument));
    // The answer is already a C++ value when invoke returns, a Java string having been copied to
    // UTF-8, so popping the frame next cannot invalidate it.
    fw::HostValue answer = invoke(env, name, method, signature, converted.data());
    env->PopLocalFrame(nullptr);
    return answer;
}

// Uses _class directly, so hostClass must have succeeded first, as callStatic ensures. The return
// type picks the interface function and has to agree with the signature the method was looked up
// by.
fw::HostValue JniHostBackend::invoke(JNIEnv* env, const std::string& name, jmethodID method,
                                     const fw::HostSignature& signature, const jvalue* arguments) {
    fw::HostValue answer;
    switch (signature.returnType()) {
        case fw::HostType::Void:
            env->CallStaticVoidMethodA(_class, method, arguments);
            break;
        case fw::HostType::Bool:
            answer = env->CallStaticBooleanMethodA(_class, method, arguments) == JNI_TRUE;
            break;
        case fw::HostType::Int:
            answer = static_cast<int>(env->CallStaticIntMethodA(_class, method, arguments));
            break;
        case fw::HostType::String: {
            auto text =
                static_cast<jstring>(env->CallStaticObjectMethodA(_class, method, arguments));
            // After a throw the returned reference means nothing, and reading a string with an
            // exception pending is not allowed.
            if (!env->ExceptionCheck()) answer = JniStrings::toUtf8(env, text);
            break;
        }
    }
    // Covers all the cases above: after a throw, whatever was stored in `answer` is dropped.
    if (!clearException(env)) return answer;
    // The host's method threw: it was there, so the call counts as made, with an empty answer.
    fw::Log::warning(kTag, "host method " + name + " " + signature.text() + " threw an exception");
    return fw::emptyHostValue(signature.returnType());
}

}  // namespace tidewick
