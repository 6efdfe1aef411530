#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Image;

// A picture that can be drawn: RGBA8 pixels kept in the core (top row first, so headless
// runs see real sizes and pixels) plus, per renderer that drew it, a backend copy that the
// renderer makes lazily and refreshes when the version changes. Main thread.
// One pixel is one design point (content scale 1).
class Texture2D : public Ref {
public:
    // A renderer's own copy of the pixels. Deleted with the texture, or by the renderer.
    class BackendHandle {
    public:
        virtual ~BackendHandle() = default;
        // The version of the pixels this copy holds.
        unsigned version = 0;
    };

    // Autoreleased textures, or null (and a log line) on empty input.
    static Texture2D* createWithImage(Image* image);
    static Texture2D* createWithData(std::vector<std::uint8_t> rgba, int width, int height);
    // Fully transparent pixels (render targets).
    static Texture2D* createEmpty(int width, int height);

    Texture2D();
    ~Texture2D() override;

    bool initWithImage(Image* image);
    // Takes rgba (width * height * 4 bytes). False and a log line on a size mismatch.
    bool initWithData(std::vector<std::uint8_t> rgba, int width, int height);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(float(_width), float(_height)); }

    const std::vector<std::uint8_t>& getData() const { return _data; }
    // Replaces the pixels (same size) and bumps the version. False on a size mismatch.
    bool updateData(const std::vector<std::uint8_t>& rgba);
    // Direct access for writers (render targets, glyph atlases); call markDirty after writing.
    std::vector<std::uint8_t>& getMutableData() { return _data; }
    void markDirty() { ++_version; }
    unsigned getVersion() const { return _version; }

    // Linear filtering (default) or nearest.
    void setAntiAlias(bool antiAlias) { _antiAlias = antiAlias; }
    bool isAntiAlias() const { return _antiAlias; }

    // Pixels of a render texture are stored bottom row first (see RenderTexture).
    void setFlippedStorage(bool flipped) { _flippedStorage = flipped; }
    bool isFlippedStorage() const { return _flippedStorage; }

    // Backend copies, keyed by the renderer (or any owner key). Main thread.
    BackendHandle* getBackendHandle(const void* owner) const;
    void setBackendHandle(const void* owner, std::unique_ptr<BackendHandle> handle);
    // Drops the owner's copy and returns it (null when there was none).
    std::unique_ptr<BackendHandle> releaseBackendHandle(const void* owner);

private:
    struct HandleEntry {
        const void* owner;
        std::unique_ptr<BackendHandle> handle;
    };
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _data;
    unsigned _version = 1;
    bool _antiAlias = true;
    bool _flippedStorage = false;
    std::vector<HandleEntry> _handles;
};

} // namespace engine
