// The game's only log sink.
#include "framework/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace fw {
namespace {

// Passes each message to the installed sink, or to standard error when there is none. One mutex is
// held for the whole write and while the sink is replaced, so messages from several threads do not
// mix. A sink must therefore not log or call setSink itself. Warnings are counted in an atomic,
// outside the lock.
std::mutex g_mutex;
Log::Sink g_sink;
std::atomic<int> g_warnings{0};

void writeToStandardError(LogLevel level, std::string_view tag, std::string_view message) {
    const char* prefix = level == LogLevel::Warning ? "warning " : "";
    // The lengths are passed along because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%s[%.*s] %.*s\n", prefix, static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

}  // namespace

void Log::info(std::string_view tag, std::string_view message) {
    write(LogLevel::Info, tag, message);
}

void Log::warning(std::string_view tag, std::string_view message) {
    write(LogLevel::Warning, tag, message);
}

void Log::write(LogLevel level, std::string_view tag, std::string_view message) {
    // Counted before the sink is chosen, so warnings that a sink captures count too.
    if (level == LogLevel::Warning) ++g_warnings;
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(level, tag, message);
    } else {
        writeToStandardError(level, tag, message);
    }
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

int Log::warningCount() {
    return g_warnings;
}

}  // namespace fw
