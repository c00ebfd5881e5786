// What the silent audio backend was asked to play during a test (the fixture selects that
// backend), read through the running audio engine.
#pragma once

#include <vector>

#include "framework/platform/SilentAudioBackend.h"

namespace fwtest {

// Every command so far, in order; empty when the engine does not run the silent backend.
std::vector<fw::AudioCall> recordedAudioCalls();
void clearRecordedAudioCalls();

}  // namespace fwtest
