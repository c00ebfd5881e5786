// Reads the silent audio backend's record.
#include "support/RecordedAudio.h"

#include "framework/platform/AudioEngine.h"

namespace fwtest {
namespace {

// Finds the silent backend by a checked cast, giving null when another backend is in use; the
// record then reads as empty and clearing does nothing.
fw::SilentAudioBackend* silentBackend() {
    return dynamic_cast<fw::SilentAudioBackend*>(&fw::AudioEngine::getInstance()->backend());
}

}  // namespace

std::vector<fw::AudioCall> recordedAudioCalls() {
    fw::SilentAudioBackend* silent = silentBackend();
    return silent != nullptr ? silent->calls() : std::vector<fw::AudioCall>{};
}

void clearRecordedAudioCalls() {
    if (fw::SilentAudioBackend* silent = silentBackend()) silent->clearCalls();
}

}  // namespace fwtest
