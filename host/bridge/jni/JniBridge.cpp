// Connects the game to the phone's host activity when the virtual machine loads the game.
#include "host/bridge/jni/JniBridge.h"

#include <algorithm>
#include <memory>

#include "framework/base/Log.h"
#include "framework/platform/HostMethods.h"
#include "host/bridge/jni/JniCallbacks.h"
#include "host/bridge/jni/JniHostBackend.h"

namespace tidewick {

namespace {

std::string slashed(std::string className) {
    std::replace(className.begin(), className.end(), '.', '/');
    return className;
}

}  // namespace

std::string JniBridge::buildHostClass() {
    return TIDEWICK_HOST_CLASS;
}

bool JniBridge::install(JavaVM* vm, const std::string& className) {
    auto backend = std::make_unique<JniHostBackend>(vm, className);
    JNIEnv* env = backend->environment();
    jclass host = env != nullptr ? backend->hostClass(env) : nullptr;
    bool ready = host != nullptr;
    if (ready && slashed(className) != buildHostClass()) {
        ready = JniCallbacks::registerWith(env, host);
    }
    if (!ready) fw::Log::warning("JniBridge", "host class not usable: " + backend->className());
    fw::HostMethods::setBackend(std::move(backend));
    return ready;
}

}  // namespace tidewick

namespace {

void onLoad(JavaVM* vm) {
    tidewick::JniBridge::install(vm, tidewick::JniBridge::buildHostClass());
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    onLoad(vm);
    return JNI_VERSION_1_6;
}

// A built-in library must ask for version 1.8 at least.
JNIEXPORT jint JNICALL JNI_OnLoad_tidewick(JavaVM* vm, void*) {
    onLoad(vm);
    return JNI_VERSION_1_8;
}

}  // extern "C"
