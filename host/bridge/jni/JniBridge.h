// Connects the game to the phone's host activity when the virtual machine loads the game
// library: installs the native-interface backend of the host methods for the host class (the
// build's TIDEWICK_HOST_CLASS, or another one a host names at run time) and makes sure that
// class's native methods reach the game's callbacks.
#pragma once

#include <jni.h>

#include <string>

namespace tidewick {

class JniBridge {
public:
    // The host class of the build, in the interface's notation ("org/tidewick/bingo/...").
    static std::string buildHostClass();
    // Installs the backend into fw::HostMethods. A class other than the build's gets the
    // callbacks bound explicitly. False when the class cannot be found or bound (host calls
    // then do nothing until the class can be found).
    static bool install(JavaVM* vm, const std::string& className);
};

}  // namespace tidewick

// Entry points the virtual machine calls when it loads the game: JNI_OnLoad for the game built
// as a shared library, JNI_OnLoad_tidewick for the game linked into the program ("tidewick" as
// a built-in library). Both install the bridge for the build's host class.
extern "C" {
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
JNIEXPORT jint JNICALL JNI_OnLoad_tidewick(JavaVM* vm, void* reserved);
}
