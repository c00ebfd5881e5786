// The progress bar of long host runs on a terminal.
#include "desktop/ProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace tidewick::host {
namespace {

// Draws a bar that redraws itself on one terminal row and estimates the time left from the pace
// since construction. show turns the progress into a fraction, line formats it, and finish erases
// the row.
constexpr int kBarWidth = 30;

std::string timeText(double seconds) {
    // Rounding comes before the split into minutes, so 59.6 becomes 60 and prints as "1 min 00 s".
    const long whole = std::lround(std::max(0.0, seconds));
    char text[32];
    if (whole >= 60)
        std::snprintf(text, sizeof text, "%ld min %02ld s", whole / 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%ld s", whole);
    return text;
}

}  // namespace

ProgressBar::ProgressBar(std::FILE* out)
    : _out(out), _enabled(isatty(fileno(out)) == 1), _start(std::chrono::steady_clock::now()) {}

std::string ProgressBar::line(double fraction, double secondsLeft, int width) {
    fraction = std::clamp(fraction, 0.0, 1.0);
    const int marks = static_cast<int>(std::lround(fraction * width));
    return "[" + std::string(static_cast<size_t>(marks), '#') +
           std::string(static_cast<size_t>(width - marks), ' ') + "] " +
           std::to_string(std::lround(100 * fraction)) + " %  " + timeText(secondsLeft) + " left";
}

void ProgressBar::show(double done, double total) {
    if (!_enabled || total <= 0) return;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    const double fraction = done / total;
    // A quarter done in 30 s leaves 30 * 0.75 / 0.25 = 90 s. At fraction 0 there is no pace to
    // divide by, so 0 is shown.
    const double left = fraction > 0 ? elapsed * (1 - fraction) / fraction : 0;
    // The erase after the text removes what a longer earlier line left behind.
    std::fprintf(_out, "\r%s\033[K", line(fraction, left, kBarWidth).c_str());
    std::fflush(_out);
}

void ProgressBar::finish() {
    if (!_enabled) return;
    std::fprintf(_out, "\r\033[K");
    std::fflush(_out);
}

}  // namespace tidewick::host
