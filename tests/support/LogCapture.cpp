// Catches the log lines written during a test.
#include "support/LogCapture.h"

namespace fwtest {

// Installs a sink that copies each line into _lines under the mutex, and keeps the sink it
// replaced for the destructor to restore. Lines may come from several threads, so readers get a
// locked copy.
LogCapture::LogCapture() {
    _previous = fw::Log::setSink(
        [this](fw::LogLevel level, std::string_view tag, std::string_view message) {
            std::lock_guard lock(_mutex);
            _lines.push_back({level, std::string(tag), std::string(message)});
        });
}

LogCapture::~LogCapture() {
    fw::Log::setSink(std::move(_previous));
}

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<LogLine> LogCapture::warnings() const {
    std::vector<LogLine> result;
    // Works on the copy from lines(), so the mutex isn't held while filtering.
    for (const LogLine& line : lines()) {
        if (line.level == fw::LogLevel::Warning) result.push_back(line);
    }
    return result;
}

int LogCapture::warningsWith(const std::string& part) const {
    int count = 0;
    for (const LogLine& line : warnings())
        count += line.message.find(part) != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace fwtest
