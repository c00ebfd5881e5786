// A one-line progress bar with an estimate of the time left, drawn on standard error only when
// that is a terminal (a log or a pipe gets nothing).
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace tidewick::host {

class ProgressBar {
public:
    explicit ProgressBar(std::FILE* out);

    // Redraws the bar: `done` of `total` (any unit), the time left from the pace so far.
    void show(double done, double total);
    // Clears the bar's line.
    void finish();

    // "[#####     ]  50 %  1 min 04 s left", `width` marks wide.
    static std::string line(double fraction, double secondsLeft, int width);

private:
    std::FILE* _out;
    bool _enabled;
    std::chrono::steady_clock::time_point _start;
};

}  // namespace tidewick::host
