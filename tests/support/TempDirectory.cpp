// A fresh temporary directory for one test.
#include "support/TempDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace fwtest {

TempDirectory::TempDirectory() {
    const std::string base = (std::filesystem::temp_directory_path() / "tidewick-test-XXXXXX");
    std::vector<char> pattern(base.begin(), base.end());
    pattern.push_back('\0');
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    _path = pattern.data();
}

TempDirectory::~TempDirectory() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

std::string TempDirectory::file(const std::string& name) const {
    return _path + "/" + name;
}

}  // namespace fwtest
