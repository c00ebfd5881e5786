// The factory of card skins ("themeFactory" in "chapter.xml"); `instance` is the one the
// registry fills at start-up.
#pragma once

#include "config/SampleFactory.h"

class ThemeFactory : public SampleFactory {
public:
    static constexpr const char* className = "themeFactory";
    // Owned by the registry; valid for the whole run.
    static ThemeFactory* instance;
};
