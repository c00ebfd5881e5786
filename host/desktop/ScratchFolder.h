// A folder of the process's own under the system's temporary folder, removed with everything in
// it when the object goes: the economy report, the odds table and the gallery work in one, and so
// does a replay given no data folder, so that it never touches the player's own.
#pragma once

#include <string>

namespace tidewick::host {

class ScratchFolder {
public:
    // Named `prefix` followed by six random characters.
    explicit ScratchFolder(const std::string& prefix = "tidewick");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace tidewick::host
