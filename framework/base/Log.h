// The game's only log sink: a tag and a message, at the level of information or of warning.
// The desktop host prints to standard error; tests and scripted runs can capture every line.
#pragma once

#include <functional>
#include <string_view>

namespace fw {

enum class LogLevel { Info, Warning };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

    static void info(std::string_view tag, std::string_view message);
    static void warning(std::string_view tag, std::string_view message);
    static void write(LogLevel level, std::string_view tag, std::string_view message);

    // Replaces the sink (an empty one restores standard error); answers the previous one.
    static Sink setSink(Sink sink);
    static int warningCount();
};

}  // namespace fw
