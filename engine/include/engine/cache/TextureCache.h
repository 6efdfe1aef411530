#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Image;

// Textures by key: a file's full path (asset names are resolved through FileUtils), or
// any key given with an image (URLs). The cache retains what it holds. Main thread, except
// the decoding of asynchronous loads, which runs on a worker thread.
class TextureCache {
public:
    using Callback = std::function<void(Texture2D* texture)>;

    static TextureCache* getInstance();

    // Loads (once per path) and returns the cached texture; null and one log line when the
    // file is missing or is no PNG or JPEG.
    Texture2D* addImage(const std::string& path);
    // Decodes on a worker and calls back on the main thread, during a later
    // Scheduler::getMain()->update(): with the texture, or with null when the load failed
    // (the worker logs one line). A path already cached calls back the same way, with its texture.
    void addImageAsync(const std::string& path, Callback callback);
    // Drops the callbacks of pending loads of that path (the loads still fill the cache).
    void unbindImageAsync(const std::string& path);
    void unbindAllImageAsync();
    // A texture from a decoded image under a key. A texture already under the key wins and
    // is returned; a null or empty image adds nothing and returns null (with a log line).
    Texture2D* addImage(Image* image, const std::string& key);
    // By the key, or by the full path of an asset name. Null when absent.
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key under which a texture is cached, or "" when it is not.
    std::string getKeyForTexture(const Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops textures that only the cache holds.
    void removeUnusedTextures();
    std::size_t getTextureCount() const { return _textures.size(); }
    // Number of asynchronous loads not yet called back.
    std::size_t getPendingAsyncCount() const;

private:
    TextureCache();
    std::string keyFor(const std::string& pathOrKey) const;
    struct AsyncState;
    std::map<std::string, RefPtr<Texture2D>> _textures;
    std::shared_ptr<AsyncState> _async;
};

} // namespace engine
