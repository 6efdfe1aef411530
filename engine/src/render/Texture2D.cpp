/*
 * Holds a CPU copy of RGBA pixels together with one backend handle per owner. The create functions
 * funnel into initWithData, which checks the byte count and takes over the buffer; updateData
 * later replaces the pixels at the same size. Both mark the texture dirty after the pixels are in
 * place.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"

#include <algorithm>

namespace engine {

Texture2D* Texture2D::createWithImage(Image* image)
{
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithData(std::vector<std::uint8_t> rgba, int width, int height)
{
    auto* texture = new Texture2D();
    if (!texture->initWithData(std::move(rgba), width, height)) {
        texture->release();
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createEmpty(int width, int height)
{
    // Checked before the buffer is sized, because a negative int turned into size_t would ask for
    // an enormous allocation.
    if (width <= 0 || height <= 0) {
        log("Texture2D: bad size %d x %d", width, height);
        return nullptr;
    }
    return createWithData(std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4, 0), width, height);
}

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() = default;

bool Texture2D::initWithImage(Image* image)
{
    if (!image || image->isEmpty()) {
        log("Texture2D: no image");
        return false;
    }
    return initWithData(image->getData(), image->getWidth(), image->getHeight());
}

bool Texture2D::initWithData(std::vector<std::uint8_t> rgba, int width, int height)
{
    // Four bytes per pixel, so 2 x 3 needs exactly 24 bytes. Widening before multiplying avoids
    // int overflow on large sizes.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        log("Texture2D: %zu bytes do not fit %d x %d", rgba.size(), width, height);
        return false;
    }
    _width = width;
    _height = height;
    _data = std::move(rgba);
    markDirty();
    return true;
}

bool Texture2D::updateData(const std::vector<std::uint8_t>& rgba)
{
    // The size is fixed at init; a buffer of another length is refused and the old pixels stay.
    if (rgba.size() != _data.size()) {
        log("Texture2D: update of %zu bytes does not fit %d x %d", rgba.size(), _width, _height);
        return false;
    }
    _data = rgba;
    markDirty();
    return true;
}

Texture2D::BackendHandle* Texture2D::getBackendHandle(const void* owner) const
{
    for (const auto& entry : _handles)
        if (entry.owner == owner)
            return entry.handle.get();
    return nullptr;
}

// At most one entry per owner: a second call with the same owner replaces, and so destroys, the
// earlier handle.
void Texture2D::setBackendHandle(const void* owner, std::unique_ptr<BackendHandle> handle)
{
    for (auto& entry : _handles) {
        if (entry.owner == owner) {
            entry.handle = std::move(handle);
            return;
        }
    }
    _handles.push_back({owner, std::move(handle)});
}

std::unique_ptr<Texture2D::BackendHandle> Texture2D::releaseBackendHandle(const void* owner)
{
    auto it = std::find_if(_handles.begin(), _handles.end(), [owner](const HandleEntry& e) { return e.owner == owner; });
    if (it == _handles.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the handle the caller is to
    // receive.
    auto handle = std::move(it->handle);
    _handles.erase(it);
    return handle;
}

} // namespace engine
