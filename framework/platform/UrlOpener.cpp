// Opens a link outside the game through the opener the host installed.
#include "framework/platform/UrlOpener.h"

namespace fw {
namespace {

UrlOpener::Opener& installed() {
    static UrlOpener::Opener opener;
    return opener;
}

}  // namespace

void UrlOpener::install(Opener opener) {
    installed() = std::move(opener);
}

bool UrlOpener::open(const std::string& url) {
    return installed() ? installed()(url) : false;
}

}  // namespace fw
