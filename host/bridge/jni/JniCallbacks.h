// The game's exported native methods of the host class. Each one is an exported function named
// by the native interface's rule from the host class of the build (TIDEWICK_HOST_CLASS), e.g.
// Java_org_tidewick_bingo_TidewickActivity_commonProcessCallback, and hands its call to the
// game's handler of the same name (fw::HostCallbacks). The host must call them on the game's
// main thread.
#pragma once

#include <jni.h>

namespace tidewick {

class JniCallbacks {
public:
    // Binds the native methods of `hostClass` to these functions explicitly, for a host class
    // other than the build's (whose methods the virtual machine finds by their exported names).
    // False, with the pending exception cleared, when the class lacks one of them.
    static bool registerWith(JNIEnv* env, jclass hostClass);
};

}  // namespace tidewick
