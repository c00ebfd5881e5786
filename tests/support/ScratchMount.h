// A small filesystem of the test's own (tmpfs) over a folder, for full disks and read-only
// folders through the real system calls. The mount lives in a mount namespace private to the
// test process, so it disappears with the process even when a test dies.
#pragma once

#include <string>

namespace fwtest {

class ScratchMount {
public:
    ScratchMount() = default;
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    // Mounts `kibibytes` of tmpfs on `folder` (made if missing). False when this process may not
    // mount: not root, and no unprivileged user namespace to be root in.
    bool mount(const std::string& folder, int kibibytes);
    // Turns the mounted filesystem read-only.
    bool makeReadOnly();
    // Writes a filler file until no byte is left; free() removes it.
    void fill();
    void free();

private:
    std::string _folder;
};

}  // namespace fwtest
