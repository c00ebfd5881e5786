// The include arrows the code may have, folder to folder: every `#include "..."` of framework/,
// src/ and host/ must match one row. A pattern ending in "/*" stands for every folder below it.
#pragma once

namespace fwtest {

struct AllowedArrow {
    const char* from;
    const char* to;
};

inline constexpr AllowedArrow kAllowedArrows[] = {
    // The framework is the floor: it includes only itself.
    {"framework/*", "framework/*"},
    // The engine never draws: of the framework it sees only the base facilities and the platform.
    {"src/engine", "framework/base"},
    {"src/engine", "framework/platform"},
    {"src/engine", "src/config"},
    {"src/engine", "src/profile"},
    {"src/profile", "framework/*"},
    {"src/config", "framework/*"},
    {"src/config", "src/profile"},
    // The shell starts the game and holds the services every screen calls.
    {"src/shell", "framework/*"},
    {"src/shell", "src/config"},
    {"src/shell", "src/engine"},
    {"src/shell", "src/profile"},
    // The navigator is the one place that knows the screens it opens.
    {"src/shell/Navigator.cpp", "src/scenes/*"},
    {"src/shell/Navigator.cpp", "src/popups"},
    // Shared nodes, popups and scenes build on everything below them; no scene folder includes
    // another scene folder or the popups, and the popups include no scene.
    {"src/widgets", "framework/*"},
    {"src/widgets", "src/profile"},
    {"src/widgets", "src/shell"},
    {"src/popups", "framework/*"},
    {"src/popups", "src/config"},
    {"src/popups", "src/engine"},
    {"src/popups", "src/profile"},
    {"src/popups", "src/shell"},
    {"src/popups", "src/widgets"},
    {"src/scenes/*", "framework/*"},
    {"src/scenes/*", "src/config"},
    {"src/scenes/*", "src/engine"},
    {"src/scenes/*", "src/profile"},
    {"src/scenes/*", "src/shell"},
    {"src/scenes/*", "src/widgets"},
    // The host sits on top of everything.
    {"host/*", "framework/*"},
    {"host/*", "src/*"},
    {"host/*", "host/*"},
};

// The file whose arrows are left out when the src/ folders are checked for include loops: the
// navigator includes the screens that include its header, by design.
inline constexpr const char* kCompositionRoot = "src/shell/Navigator.cpp";

}  // namespace fwtest
