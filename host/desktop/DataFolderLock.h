// An exclusive lock on the player's data folder for as long as the game runs there, so that a
// second copy of the game on the same folder stops at once instead of overwriting the first's
// progress. The lock is on the folder itself: taking it creates and writes nothing.
#pragma once

#include <string>

namespace tidewick::host {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock on `folder`; false with `error` saying why when another process holds it
    // or the folder cannot be opened.
    bool acquire(const std::string& folder, std::string& error);

private:
    int _fd = -1;
};

}  // namespace tidewick::host
