// Collects the warnings written to the log while it lives, so that a test can check that a
// missing file was reported.
#pragma once

#include <string>
#include <vector>

#include "framework/base/Log.h"

namespace fwtest {

class WarningLog {
public:
    WarningLog() {
        _previous =
            fw::Log::setSink([this](fw::LogLevel level, std::string_view, std::string_view m) {
                if (level == fw::LogLevel::Warning) lines.emplace_back(m);
            });
    }
    ~WarningLog() { fw::Log::setSink(_previous); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    bool mentions(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    fw::Log::Sink _previous;
};

}  // namespace fwtest
