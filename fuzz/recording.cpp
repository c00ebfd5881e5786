// Fuzzes the reader of recordings (--replay FILE): an arbitrary text read as a recording; what
// it accepts must write back to a text that reads the same, and a store copy it carries is
// made into a file as a replay would make it.
#include <filesystem>

#include "FuzzSupport.h"
#include "desktop/RunRecording.h"
#include "framework/platform/StoreSnapshot.h"

namespace {

using tidewick::host::RunRecording;

std::string writtenAgain(const RunRecording& recording) {
    std::string text = RunRecording::headerLine(recording.header);
    for (const auto& event : recording.events)
        text += RunRecording::eventLine(event);
    if (recording.frames) text += RunRecording::endLine(*recording.frames);
    return text;
}

void makeStore(const std::string& bytes) {
    const std::string path = fuzz::scratch() + "/replayed.db";
    std::string error;
    fuzz::require(fw::StoreSnapshot::write(path, bytes, error) || !error.empty());
    std::filesystem::remove(path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RunRecording recording;
    std::string error;
    if (!RunRecording::read(fuzz::text(data, size), recording, error)) {
        fuzz::require(!error.empty());
        return 0;
    }
    RunRecording again;
    const std::string text = writtenAgain(recording);
    fuzz::require(RunRecording::read(text, again, error));
    fuzz::require(writtenAgain(again) == text);
    if (recording.header.store) makeStore(*recording.header.store);
    return 0;
}
