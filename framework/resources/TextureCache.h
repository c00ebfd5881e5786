// Textures by file name: a picture is read (SDL2_image) and uploaded once, then shared. Removing a
// texture drops the cache's reference; its pixels are freed as soon as no sprite uses it either.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/base/RefPtr.h"
#include "framework/resources/Texture2D.h"

namespace fw {

class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // The texture of the picture found through the search paths; nullptr (warned) when the file
    // is missing or unreadable.
    Texture2D* addImage(const std::string& filename);
    // Keeps an image made in memory under `key` (with its alpha plane when made already).
    Texture2D* addImage(const Image& image, const std::string& key,
                        std::vector<uint8_t> alpha = {});
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops every texture nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache() = default;
    std::string keyFor(const std::string& filename) const;

    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
};

}  // namespace fw
