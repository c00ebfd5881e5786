// Catches every log line written while it lives (instead of standard error), so a test can check
// what was reported; the previous sink comes back when it goes.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "framework/base/Log.h"

namespace fwtest {

struct LogLine {
    fw::LogLevel level;
    std::string tag;
    std::string message;
};

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::vector<LogLine> warnings() const;
    // How many warnings hold `part` in their message.
    int warningsWith(const std::string& part) const;

private:
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
    fw::Log::Sink _previous;
};

}  // namespace fwtest
