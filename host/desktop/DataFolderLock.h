// An exclusive lock on the player's data folder for as long as the game runs there, so that a
// second copy of the game on the same folder stops at once instead of overwriting the first's
// progress. The lock is on the folder itself: taking it creates and writes nothing.
#pragma once

#include <string>

namespace tidewick::host {

class DataFolderLock {
public:
    enum class Outcome {
        kLocked,
        // Another process holds the folder: this copy must not touch it.
        kHeldElsewhere,
        // The folder cannot be opened (it could not be made): there is nothing to guard, and the
        // store, which cannot write there either, keeps the game's progress in memory.
        kUnavailable,
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock on `folder`; `why` says what stood in the way of anything but kLocked.
    Outcome acquire(const std::string& folder, std::string& why);

private:
    int _fd = -1;
};

}  // namespace tidewick::host
