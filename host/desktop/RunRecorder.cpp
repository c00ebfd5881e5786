// Writes a recording while the run goes.
#include "desktop/RunRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "framework/base/Director.h"
#include "framework/base/Log.h"
#include "framework/platform/HttpClient.h"
#include "framework/platform/SettingsStore.h"
#include "framework/platform/StoreSnapshot.h"

namespace tidewick::host {

// Writes a run to its file as it happens: open writes the header and listens for web replies,
// listenToInput adds the input, and frameStarts counts the frames that record stamps on each
// event. The observers capture this object, so they are removed before it goes. A file still open
// here is closed without an end line, which finish would have written.
RunRecorder::~RunRecorder() {
    fw::HttpClient::setReplyObserver({});
    if (fw::Director::hasInstance()) fw::Director::getInstance()->getInputQueue()->setObserver({});
    if (_file != nullptr) std::fclose(_file);
}

bool RunRecorder::describeStart(RunRecording::Header& header, std::string& error) {
    const std::string store = fw::SettingsStore::filePath();
    std::error_code ignored;
    // Having no store file is a valid start: header.store stays as it was and the answer is true.
    if (!std::filesystem::exists(store, ignored)) return true;
    header.store = fw::StoreSnapshot::read(store, error);
    if (!header.store) error = "cannot copy " + store + ": " + error;
    return header.store.has_value();
}

bool RunRecorder::open(const RunRecording::Header& header, std::string& error) {
    // It holds a copy of the player's store: only the player may read it.
    const int fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    _file = fd < 0 ? nullptr : ::fdopen(fd, "w");
    if (_file == nullptr) {
        // Once fdopen succeeds, the stream owns the descriptor and fclose closes it; after a
        // failure it must be closed here.
        if (fd >= 0) ::close(fd);
        error = "cannot write the recording " + _path;
        return false;
    }
    _timing = header.timing;
    write(RunRecording::headerLine(header));
    fw::HttpClient::setReplyObserver([this](const fw::HttpResponse& reply) { record(reply); });
    // write reports through _failed, so a header that could not be written makes open fail too.
    return !_failed;
}

void RunRecorder::listenToInput() {
    fw::Director::getInstance()->getInputQueue()->setObserver(
        [this](const fw::InputQueue::Input& input) {
            std::visit([this](const auto& action) { record(action); }, input);
        });
}

void RunRecorder::frameStarts(int64_t stepMicros) {
    // The step is noted before the count moves: the first step carries frame 0 and the input after
    // it frame 1, the order Reader checks.
    if (_timing == RunRecording::Timing::Measured) record(RunRecording::Step{stepMicros});
    ++_frames;
}

void RunRecorder::record(RunRecording::Action action) {
    write(RunRecording::eventLine({_frames, std::move(action)}));
}

void RunRecorder::finish() {
    if (_file == nullptr) return;
    write(RunRecording::endLine(_frames));
    std::fclose(_file);
    _file = nullptr;
}

void RunRecorder::write(const std::string& line) {
    if (_file == nullptr) return;
    const bool written =
        std::fwrite(line.data(), 1, line.size(), _file) == line.size() && std::fflush(_file) == 0;
    // The first failure is logged once; later lines are still attempted.
    if (written || _failed) return;
    _failed = true;
    fw::Log::warning("recorder", "cannot write the recording " + _path);
}

}  // namespace tidewick::host
