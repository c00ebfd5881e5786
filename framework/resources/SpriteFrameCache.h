// Sprite frames by name, read from sprite sheets in the widespread property-list atlas format
// (formats 0 to 3: frame, offset, rotated, source size). Sheets are added and removed by file;
// frames are found by name; frames nothing else holds can be dropped.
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

    // Reads the sheet; its texture is the metadata's file name, else the sheet's name with
    // ".png". A missing sheet or texture is warned about and adds nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // nullptr when no frame has the name (warned).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The same without the warning, for callers that probe.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    // Drops the frames of that sheet; a name another loaded sheet also gives stays.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    void addSheet(const std::string& plist, const std::string& textureFile, bool textureGiven);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    // Which frame names each sheet brought.
    std::unordered_map<std::string, std::unordered_set<std::string>> _framesOfSheet;
};

}  // namespace fw
