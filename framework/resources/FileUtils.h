// Finding and reading the game's files. A name is looked up under each search path in turn and
// then under the default resource root; absolute names are taken as they are. Search paths are
// relative to the resource root unless absolute. Lookups and reads may come from worker threads
// (the loading scene's sound preloading) while the main thread reads files too.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace fw {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // The folder of the generated assets (build/res, or the host's --res-dir).
    void setDefaultResourceRoot(const std::string& root);
    const std::string& getDefaultResourceRoot() const { return _root; }

    // Adds a search path at the front or the back of the list; a path already there stays put.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // The full path of the first match, or empty text when nothing matches.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    // The whole file; an absent or unreadable file reads as empty, and so does one beyond
    // BoundedFile::kDataFileLimit (with a warning).
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

    // The folder the game may write to (the data directory), with a final '/'.
    std::string getWritablePath() const;

private:
    FileUtils();
    std::string resolveDirectory(const std::string& path) const;
    void addSearchPathLocked(const std::string& path, bool front);

    std::string _root;
    std::vector<std::string> _searchPaths;
    mutable std::unordered_map<std::string, std::string> _fullPathCache;
    // Guards the root, the search paths and the cache.
    mutable std::mutex _mutex;
};

}  // namespace fw
