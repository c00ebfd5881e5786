// Sprite frames by name, read from sprite sheets in the widespread property-list atlas format
// (formats 0 to 3: frame, offset, rotated, source size). Each screen that draws from a sheet
// adds it and removes it once when it goes; the sheet's frames stay while any screen uses it.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "framework/base/RefPtr.h"
#include "framework/resources/SpriteFrame.h"

namespace fw {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Counts a use of the sheet, reading it on its first use; its texture is the metadata's file
    // name, else the sheet's name with ".png". A missing sheet or texture is warned about and
    // adds nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // nullptr when no frame has the name (warned).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The same without the warning, for callers that probe.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    // Ends one use of the sheet; its frames go with its last use, except a name another loaded
    // sheet also gives.
    void removeSpriteFramesFromFile(const std::string& plist);
    int getSheetUses(const std::string& plist) const;
    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames nothing else holds, except those of sheets in use: a screen looks its
    // frames up by name long after it has first shown them.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    struct Sheet {
        std::unordered_set<std::string> frameNames;
        int uses = 0;
    };
    void addSheet(const std::string& plist, const std::string& textureFile, bool textureGiven);
    bool isListedBySheet(const std::string& name) const;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    std::unordered_map<std::string, Sheet> _sheets;
};

}  // namespace fw
