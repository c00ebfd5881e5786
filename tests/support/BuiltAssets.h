// Points a test at the assets the build made (build/res) with the game's own search paths, so
// that screens find their layouts, pictures, sounds and "chapter.xml" as the game does.
#pragma once

namespace fwtest {

void useBuiltAssets();

}  // namespace fwtest
