// The pictures the gallery shows, drawn here in the seaside palette and written as ordinary
// files (PNG pictures, a property-list sheet with a trimmed and a turned frame, a BMFont font
// rendered from a free TrueType font, a particle description) into a folder of their own, so
// that the gallery loads them through the same readers the game uses.
#pragma once

#include <string>

namespace tidewick {

class GalleryArt {
public:
    // Writes every file into `folder` (which must exist); false when a file cannot be written.
    static bool writeTo(const std::string& folder);
    // The free TrueType fonts the gallery's labels use.
    static const char* regularFont();
    static const char* boldFont();
};

}  // namespace tidewick
