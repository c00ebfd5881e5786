// A fresh temporary directory for one test.
#include "support/TempDirectory.h"

#include <stdexcept>

namespace fwtest {

TempDirectory::TempDirectory() : _folder("tidewick-test") {
    if (_folder.path().empty()) throw std::runtime_error("mkdtemp failed");
}

std::string TempDirectory::file(const std::string& name) const {
    return path() + "/" + name;
}

}  // namespace fwtest
