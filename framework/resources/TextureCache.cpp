// Textures by file name.
#include "framework/resources/TextureCache.h"

#include <utility>

#include "framework/base/Log.h"
#include "framework/render/Image.h"
#include "framework/resources/FileUtils.h"
#include "framework/resources/PreparedPicture.h"
#include "framework/resources/ResourcePreload.h"

namespace fw {
namespace {

// Shares textures under the full path of their file, or under the given name when the search paths
// find none. A request goes from the cache to the preloaded textures and only then to decoding and
// upload, and each new texture ends up in the map through addTexture. Callers get bare pointers:
// whoever needs a texture beyond its removal from the cache must hold a reference.
TextureCache* g_textureCache = nullptr;

}  // namespace

TextureCache* TextureCache::getInstance() {
    if (g_textureCache == nullptr) g_textureCache = new TextureCache();
    return g_textureCache;
}

void TextureCache::destroyInstance() {
    // Textures that only the cache holds die here, so this has to run while the renderer is still
    // current for their handles to be returned.
    delete g_textureCache;
    g_textureCache = nullptr;
}

std::string TextureCache::keyFor(const std::string& filename) const {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(filename);
    return full.empty() ? filename : full;
}

Texture2D* TextureCache::addImage(const std::string& filename) {
    if (filename.empty()) return nullptr;
    const std::string key = keyFor(filename);
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    // Decoded ahead and still kept by a preload: back into the cache, not decoded again.
    if (Texture2D* preloaded = ResourcePreload::find(key)) {
        _textures[key] = preloaded;
        return preloaded;
    }
    Image image;
    // The key equals the name both when the search found nothing and when the name was a full path
    // already; only the file check tells these apart.
    if (key == filename && !FileUtils::getInstance()->isFileExist(filename)) {
        Log::warning("texture", "missing picture \"" + filename + "\"");
        return nullptr;
    }
    // Counted before loading, so a file that fails to load counts too, and again at each later
    // request, as failures are not cached.
    ++_decodes;
    if (!image.loadFile(key)) return nullptr;
    PreparedPicture picture = PreparedPicture::of(image);
    image = Image();  // only the prepared pixels go on to the texture, not a third copy
    return addPicture(std::move(picture), key);
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    return addPicture(PreparedPicture::of(image), key);
}

Texture2D* TextureCache::addPicture(PreparedPicture&& picture, const std::string& key) {
    RefPtr<Texture2D> texture = fw::create<Texture2D>();
    if (!texture || !texture->initWithPicture(std::move(picture))) {
        Log::warning("texture", "cannot upload picture \"" + key + "\"");
        return nullptr;
    }
    return addTexture(texture.get(), key);
}

Texture2D* TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    texture->setPath(key);
    _textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = _textures.find(key);
    // The exact key comes first, which finds images made in memory; a short file name matches only
    // after it is resolved to its full path.
    if (found == _textures.end()) found = _textures.find(keyFor(key));
    return found != _textures.end() ? found->second.get() : nullptr;
}

void TextureCache::removeTexture(Texture2D* texture) {
    // Searches by pointer, since addTexture can put one texture under several keys; all of them
    // go.
    std::erase_if(_textures, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (_textures.erase(key) == 0) _textures.erase(keyFor(key));
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference. A texture kept under two keys counts 2 and stays.
    std::erase_if(_textures,
                  [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    _textures.clear();
}

}  // namespace fw
