// Textures by file name: a picture is read (SDL2_image) and uploaded once, then shared. Removing a
// texture drops the cache's reference; its pixels are freed as soon as no sprite uses it either.
#pragma once

#include <string>
#include <unordered_map>

#include "framework/base/RefPtr.h"
#include "framework/resources/Texture2D.h"

namespace fw {

struct PreparedPicture;

class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();

    // The texture of the picture found through the search paths; nullptr (warned) when the file
    // is missing or unreadable.
    Texture2D* addImage(const std::string& filename);
    // Keeps an image made in memory, or a picture prepared ahead, under `key`.
    Texture2D* addImage(const Image& image, const std::string& key);
    Texture2D* addPicture(PreparedPicture&& picture, const std::string& key);
    // Keeps a whole texture made elsewhere (one sent in bands) under `key`.
    Texture2D* addTexture(Texture2D* texture, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops every texture nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }
    // How many pictures addImage decoded itself, on the main thread, rather than finding them
    // decoded ahead.
    size_t getDecodeCount() const { return _decodes; }

private:
    TextureCache() = default;
    std::string keyFor(const std::string& filename) const;

    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
    size_t _decodes = 0;
};

}  // namespace fw
