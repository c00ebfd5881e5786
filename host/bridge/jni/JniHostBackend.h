// The phone host's bridge backend: the host activity's static methods, reached through the
// platform's native interface. The host class is found by its fully qualified name once (from
// the thread that loads the game, whose class loader knows the application's classes); each
// call looks its method up by name and type signature at that moment, and a method the class
// lacks is a call that does nothing (the lookup's pending exception is cleared).
#pragma once

#include <jni.h>

#include <string>

#include "framework/platform/HostMethodBackend.h"

namespace tidewick {

class JniHostBackend : public fw::HostMethodBackend {
public:
    // `className` in the interface's notation, "org/example/Host" (dots are accepted too).
    JniHostBackend(JavaVM* vm, const std::string& className);
    ~JniHostBackend() override;
    JniHostBackend(const JniHostBackend&) = delete;
    JniHostBackend& operator=(const JniHostBackend&) = delete;

    std::optional<fw::HostValue> callStatic(const std::string& name,
                                            const fw::HostSignature& signature,
                                            const fw::HostArguments& arguments) override;

    const std::string& className() const { return _className; }
    // The host class (a global reference), found on first need; nullptr while it is missing.
    jclass hostClass(JNIEnv* env);
    // The calling thread's environment, attaching the thread to the VM when it is not yet.
    JNIEnv* environment() const;

private:
    std::optional<fw::HostValue> callInFrame(JNIEnv* env, const std::string& name, jmethodID method,
                                             const fw::HostSignature& signature,
                                             const fw::HostArguments& arguments);
    fw::HostValue invoke(JNIEnv* env, const std::string& name, jmethodID method,
                         const fw::HostSignature& signature, const jvalue* arguments);

    JavaVM* _vm;
    std::string _className;
    jclass _class = nullptr;
};

}  // namespace tidewick
