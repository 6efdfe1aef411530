/*
 * Loads pictures into textures and keeps one texture per key, either at once or with the file
 * decoded on a worker thread. The texture map and the table of pending loads are touched on the
 * main thread only; a worker just decodes an image and posts the rest back. Requests for a file
 * that is already loading join its waiting list and do not start a second load. File loads use the
 * resolved full path as key, while pictures handed over in memory use the caller's key unchanged.
 */
#include "engine/cache/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/render/Image.h"
#include "engine/scheduler/Scheduler.h"

#include <vector>

namespace engine {

// Pending asynchronous loads by key, each with the callbacks waiting for it. Main thread.
struct TextureCache::AsyncState {
    // An entry with a non-empty list means that a load is under way.
    std::map<std::string, std::vector<Callback>> pending;
    std::size_t deliveries = 0; // callbacks of cached paths, queued but not yet run
};

TextureCache* TextureCache::getInstance()
{
    static TextureCache* instance = new TextureCache();
    return instance;
}

TextureCache::TextureCache() : _async(std::make_shared<AsyncState>()) {}

// Different spellings that resolve to the same full path share one texture.
std::string TextureCache::keyFor(const std::string& pathOrKey) const
{
    return FileUtils::getInstance().fullPathForFilename(pathOrKey);
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (path.empty()) {
        log("TextureCache: empty path");
        return nullptr;
    }
    std::string key = keyFor(path);
    auto it = _textures.find(key);
    if (it != _textures.end())
        return it->second.get();
    RefPtr<Image> image(new Image());
    // The RefPtr has taken its own reference, so the one from new is given back, leaving the
    // RefPtr as sole owner.
    image->release();
    if (!image->initWithImageFile(key))
        return nullptr; // the image has said why
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    if (!texture->initWithImage(image.get()))
        return nullptr;
    // Stored only after both steps succeeded, so a failed load is not remembered and the next call
    // tries again.
    _textures[key] = texture;
    return texture.get();
}

// The callback gets the texture, or null if the load failed. A cached texture is also delivered
// through the main thread's queue.
void TextureCache::addImageAsync(const std::string& path, Callback callback)
{
    ENGINE_ASSERT_MAIN_THREAD();
    std::string key = keyFor(path);
    if (auto it = _textures.find(key); it != _textures.end()) {
        // The lambda holds its own reference, so the texture survives a removal from the cache
        // before delivery.
        RefPtr<Texture2D> texture = it->second;
        auto async = _async;
        ++async->deliveries;
        Scheduler::getMain()->runOnMainThread([async, texture, callback]() {
            --async->deliveries;
            if (callback)
                callback(texture.get());
        });
        return;
    }
    auto& waiting = _async->pending[key];
    bool started = !waiting.empty();
    // A null callback is queued as well: it keeps the list non-empty, which is what marks the load
    // as started.
    waiting.push_back(std::move(callback));
    if (started)
        return;
    auto async = _async;
    WorkerThreads::start([this, async, key]() {
        // Decoding needs no access to the cache and runs on the worker. The raw pointer crosses to
        // the main thread, which gives up the reference once the texture is built.
        auto* image = new Image();
        bool ok = image->initWithImageFile(key);
        Scheduler::getMain()->runOnMainThread([this, async, key, image, ok]() {
            RefPtr<Texture2D> texture;
            if (ok) {
                // A synchronous addImage may have cached the same key while the worker was
                // decoding; that texture is then used, so that one key never gets two.
                auto existing = _textures.find(key);
                if (existing != _textures.end()) {
                    texture = existing->second;
                } else {
                    texture = RefPtr<Texture2D>(new Texture2D());
                    texture->release();
                    if (texture->initWithImage(image))
                        _textures[key] = texture;
                    else
                        texture.reset();
                }
            }
            image->release();
            // The list is moved out and its entry erased before any callback runs, so a callback
            // may request the same path again without changing the list being walked.
            std::vector<Callback> callbacks;
            if (auto it = async->pending.find(key); it != async->pending.end()) {
                callbacks = std::move(it->second);
                async->pending.erase(it);
            }
            for (auto& cb : callbacks)
                if (cb)
                    cb(texture.get());
        });
    });
}

// Clears the waiting callbacks but not the load, which still finishes and caches its texture. The
// emptied slots stay in the list, so later requests still join it.
void TextureCache::unbindImageAsync(const std::string& path)
{
    auto it = _async->pending.find(keyFor(path));
    if (it != _async->pending.end())
        for (auto& cb : it->second)
            cb = nullptr;
}

void TextureCache::unbindAllImageAsync()
{
    for (auto& [key, callbacks] : _async->pending)
        for (auto& cb : callbacks)
            cb = nullptr;
}

// An existing texture under the key wins and the image is then ignored, even if it is null.
Texture2D* TextureCache::addImage(Image* image, const std::string& key)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (key.empty()) {
        log("TextureCache: empty key");
        return nullptr;
    }
    auto it = _textures.find(key);
    if (it != _textures.end())
        return it->second.get();
    if (!image || image->isEmpty()) {
        log("TextureCache: no picture for \"%s\"", key.c_str());
        return nullptr;
    }
    RefPtr<Texture2D> texture(new Texture2D());
    texture->release();
    if (!texture->initWithImage(image))
        return nullptr;
    _textures[key] = texture;
    return texture.get();
}

// Tries the key as given, for pictures added from memory, and then as a path to resolve.
Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    auto it = _textures.find(key);
    if (it == _textures.end())
        it = _textures.find(keyFor(key));
    return it == _textures.end() ? nullptr : it->second.get();
}

// Walks the whole map, so the cost grows with the number of textures. An unknown texture gives an
// empty string.
std::string TextureCache::getKeyForTexture(const Texture2D* texture) const
{
    for (const auto& [key, t] : _textures)
        if (t.get() == texture)
            return key;
    return {};
}

void TextureCache::removeTexture(Texture2D* texture)
{
    ENGINE_ASSERT_MAIN_THREAD();
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.get() == texture)
            it = _textures.erase(it);
        else
            ++it;
    }
}

// Same order as getTextureForKey: the resolved path is tried only if nothing was stored under the
// literal key.
void TextureCache::removeTextureForKey(const std::string& key)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (_textures.erase(key) == 0)
        _textures.erase(keyFor(key));
}

void TextureCache::removeAllTextures()
{
    ENGINE_ASSERT_MAIN_THREAD();
    _textures.clear();
}

void TextureCache::removeUnusedTextures()
{
    ENGINE_ASSERT_MAIN_THREAD();
    for (auto it = _textures.begin(); it != _textures.end();) {
        // Only the cache's own reference is left.
        if (it->second->getReferenceCount() == 1)
            it = _textures.erase(it);
        else
            ++it;
    }
}

// Counts requests, not files: two waiting for one uncached file and one queued for a cached file
// give 3. Unbound callbacks count until their load ends.
std::size_t TextureCache::getPendingAsyncCount() const
{
    std::size_t n = _async->deliveries;
    for (const auto& [key, callbacks] : _async->pending)
        n += callbacks.size();
    return n;
}

} // namespace engine
