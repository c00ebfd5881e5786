// Opens a link (a store page, a web page) outside the game. The host installs the real opener;
// without one, opening does nothing and answers false.
#pragma once

#include <functional>
#include <string>

namespace fw {

class UrlOpener {
public:
    using Opener = std::function<bool(const std::string& url)>;

    static void install(Opener opener);
    static bool open(const std::string& url);
};

}  // namespace fw
