// The one source of the current time: wall clock or virtual clock.
#include "framework/base/Clock.h"

#include <chrono>

namespace fw {
namespace {

bool g_virtual = false;
int64_t g_virtualMicros = 0;

}  // namespace

int64_t Clock::nowMicros() {
    if (g_virtual) return g_virtualMicros;
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(since).count();
}

int64_t Clock::nowSeconds() {
    return nowMicros() / 1000000;
}

void Clock::useVirtual(int64_t startMicros) {
    g_virtual = true;
    g_virtualMicros = startMicros;
}

void Clock::useWall() {
    g_virtual = false;
}

bool Clock::isVirtual() {
    return g_virtual;
}

void Clock::advanceMicros(int64_t micros) {
    if (g_virtual && micros > 0) g_virtualMicros += micros;
}

}  // namespace fw
