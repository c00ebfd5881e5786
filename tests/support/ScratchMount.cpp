// tmpfs in a private mount namespace (as root, or as root of a new user namespace).
#include "support/ScratchMount.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fwtest {
namespace {

constexpr const char* kFiller = "/.filler";

// The flush pushes the text to the kernel before the result is read; a refused write to a /proc
// file shows up as false.
bool writeFile(const char* path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out.flush());
}

// A private mount namespace for this process, once.
bool enterPrivateMounts() {
    // The static runs this once and keeps the answer, a failure included. The ids are read first,
    // as they no longer read the same inside a new, unmapped user namespace.
    static const bool entered = [] {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (uid != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
            // The kernel refuses an unprivileged gid_map write until setgroups is denied.
            writeFile("/proc/self/setgroups", "deny");
            // Maps one id, root inside to the caller outside: uid 1000 writes "0 1000 1".
            if (!writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
                return false;
            }
        } else if (unshare(CLONE_NEWNS) != 0) {
            return false;
        }
        // Without this, mounts could propagate back to the namespace the process came from.
        return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return entered;
}

}  // namespace

ScratchMount::~ScratchMount() {
    // Detaching works even while files there are open.
    if (!_folder.empty()) umount2(_folder.c_str(), MNT_DETACH);
}

bool ScratchMount::mount(const std::string& folder, int kibibytes) {
    std::filesystem::create_directories(folder);
    if (!enterPrivateMounts()) return false;
    const std::string options = "size=" + std::to_string(kibibytes) + "k";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
    // Set only after success, so the destructor unmounts nothing else.
    _folder = folder;
    return true;
}

bool ScratchMount::makeReadOnly() {
    return ::mount(nullptr, _folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void ScratchMount::fill() {
    const int fd = open((_folder + kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const std::vector<char> block(4096, 'f');
    // Halving from 4096 down to 1 uses up remainders too small for a whole block.
    for (size_t size = block.size(); size > 0; size /= 2) {
        while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    close(fd);
}

void ScratchMount::free() {
    std::filesystem::remove(_folder + kFiller);
}

}  // namespace fwtest
