// Finding and reading the game's files.
#include "framework/resources/FileUtils.h"

#include <algorithm>
#include <filesystem>

#include "framework/base/Log.h"
#include "framework/platform/DataDirectory.h"
#include "framework/resources/BoundedFile.h"

namespace fw {
namespace {

// Turns file names into full paths and reads the files behind them. Lookups go through the search
// paths in order, then the root, and successful ones are cached; changes to the root or the path
// list empty that cache, since the same name may now lead elsewhere. Reads resolve the name first
// and release the lock before touching the file's contents.
FileUtils* g_fileUtils = nullptr;

// Empty text stays empty, so an empty root does not turn into "/".
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// The error_code form answers false on a failure instead of throwing.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (g_fileUtils == nullptr) g_fileUtils = new FileUtils();
    return g_fileUtils;
}

void FileUtils::destroyInstance() {
    delete g_fileUtils;
    g_fileUtils = nullptr;
}

// The working directory serves as the root until setDefaultResourceRoot is called.
FileUtils::FileUtils() : _root(withSlash(std::filesystem::current_path().string())) {}

void FileUtils::setDefaultResourceRoot(const std::string& root) {
    std::lock_guard lock(_mutex);
    _root = withSlash(root);
    // Search paths were made absolute or joined to the root when added, so those already in the
    // list keep the old root.
    _fullPathCache.clear();
}

std::string FileUtils::resolveDirectory(const std::string& path) const {
    return withSlash(!path.empty() && path.front() == '/' ? path : _root + path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard lock(_mutex);
    addSearchPathLocked(path, front);
}

// The caller must hold _mutex. setSearchPaths calls this in a loop under its own lock, and
// std::mutex cannot be locked twice by one thread.
void FileUtils::addSearchPathLocked(const std::string& path, bool front) {
    const std::string directory = resolveDirectory(path);
    if (std::find(_searchPaths.begin(), _searchPaths.end(), directory) != _searchPaths.end()) {
        return;
    }
    _searchPaths.insert(front ? _searchPaths.begin() : _searchPaths.end(), directory);
    _fullPathCache.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard lock(_mutex);
    _searchPaths.clear();
    for (const auto& path : paths)
        addSearchPathLocked(path, false);
    // Needed for an empty list, where no call above reaches the clearing in addSearchPathLocked.
    _fullPathCache.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return {};
    // Absolute names use neither the root nor the cache, so they need no lock.
    if (filename.front() == '/') return isRegularFile(filename) ? filename : std::string();
    std::lock_guard lock(_mutex);
    const auto cached = _fullPathCache.find(filename);
    if (cached != _fullPathCache.end()) return cached->second;
    std::string found;
    for (const auto& directory : _searchPaths) {
        if (isRegularFile(directory + filename)) {
            found = directory + filename;
            break;
        }
    }
    if (found.empty() && isRegularFile(_root + filename)) found = _root + filename;
    // Only hits are remembered: a file written later must still be found.
    if (!found.empty()) _fullPathCache[filename] = found;
    return found;
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    std::string text;
    std::string error;
    // An empty path skips the read and returns the still empty text.
    if (path.empty() || BoundedFile::read(path, BoundedFile::kDataFileLimit, text, error))
        return text;
    // A plain failure to open or read stays silent; the warning is for the size cap.
    if (error != "cannot be read") Log::warning("FileUtils", path + " " + error + "; not read");
    return {};
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    const std::string text = getStringFromFile(filename);
    return {text.begin(), text.end()};
}

std::string FileUtils::getWritablePath() const {
    return withSlash(DataDirectory::get());
}

}  // namespace fw
