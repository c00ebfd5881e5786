// A fresh temporary directory for one test, removed with everything in it at the end: the host's
// scratch folder, named for the tests, and a failure to make it stops the test.
#pragma once

#include <string>

#include "desktop/ScratchFolder.h"

namespace fwtest {

class TempDirectory {
public:
    TempDirectory();

    const std::string& path() const { return _folder.path(); }
    // path() + "/" + name
    std::string file(const std::string& name) const;

private:
    tidewick::host::ScratchFolder _folder;
};

}  // namespace fwtest
