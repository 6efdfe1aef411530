#include "engine/backend/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace engine {

// What the renderer's textures share: handles keep it alive, so its address stays unique
// while any texture still holds a handle made by this renderer.
struct SdlRenderer::Context {
    SDL_Renderer* renderer = nullptr;
    std::set<struct SdlTextureHandle*> handles;
};

struct SdlTextureHandle : Texture2D::BackendHandle {
    SDL_Texture* texture = nullptr;
    bool target = false;
    std::shared_ptr<SdlRenderer::Context> context;

    ~SdlTextureHandle() override
    {
        if (context) {
            if (texture && context->renderer)
                SDL_DestroyTexture(texture);
            context->handles.erase(this);
        }
    }
};

struct SdlRenderer::TargetState {
    Texture2D* texture;
    SdlTextureHandle* handle;
    std::vector<Rect> clips;
};

namespace {

SDL_BlendMode sdlBlend(BlendMode mode)
{
    switch (mode) {
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::None:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window, float designWidth)
{
    if (!window) {
        log("SdlRenderer: no window");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log("SdlRenderer: cannot make a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->_renderer = renderer;
    r->_window = window;
    r->_designWidth = designWidth > 0 ? designWidth : 640;
    r->_context = std::make_shared<Context>();
    r->_context->renderer = renderer;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int width, int height, float designWidth)
{
    if (width < 1 || height < 1 || width > 8192 || height > 8192) {
        log("SdlRenderer: bad offscreen size %d x %d", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("SdlRenderer: cannot make a %d x %d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("SdlRenderer: cannot make a software renderer: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->_renderer = renderer;
    r->_surface = surface;
    r->_designWidth = designWidth > 0 ? designWidth : 640;
    r->_context = std::make_shared<Context>();
    r->_context->renderer = renderer;
    return r;
}

SdlRenderer::~SdlRenderer()
{
    if (Renderer::getCurrent() == this)
        Renderer::setCurrent(nullptr);
    if (_context) {
        for (SdlTextureHandle* handle : _context->handles) {
            if (handle->texture)
                SDL_DestroyTexture(handle->texture);
            handle->texture = nullptr;
        }
        _context->renderer = nullptr;
    }
    if (_renderer)
        SDL_DestroyRenderer(_renderer);
    if (_surface)
        SDL_FreeSurface(_surface);
}

void SdlRenderer::setDesignWidth(float designWidth)
{
    if (designWidth > 0)
        _designWidth = designWidth;
}

int SdlRenderer::getOutputWidth() const
{
    int w = 0, h = 0;
    if (_surface)
        return _surface->w;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::getOutputHeight() const
{
    int w = 0, h = 0;
    if (_surface)
        return _surface->h;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

Size SdlRenderer::getDesignSize() const
{
    const int w = getOutputWidth(), h = getOutputHeight();
    if (w <= 0)
        return Size::ZERO;
    return Size(_designWidth, _designWidth * float(h) / float(w));
}

void SdlRenderer::beginFrame(const Color4B& clearColor)
{
    flush();
    while (!_targets.empty())
        endTarget();
    SDL_SetRenderTarget(_renderer, nullptr);
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(_renderer);
    _trianglesCounting = 0;
    _callsCounting = 0;
}

void SdlRenderer::endFrame()
{
    flush();
    while (!_targets.empty())
        endTarget();
    _trianglesThisFrame = _trianglesCounting;
    _callsThisFrame = _callsCounting;
    if (_window)
        SDL_RenderPresent(_renderer);
}

void* SdlRenderer::textureFor(Texture2D* texture)
{
    if (!texture || texture->getPixelsWide() <= 0)
        return nullptr;
    auto* handle = static_cast<SdlTextureHandle*>(texture->getBackendHandle(_context.get()));
    if (!handle) {
        SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           texture->getPixelsWide(), texture->getPixelsHigh());
        if (!t) {
            log("SdlRenderer: cannot make a %d x %d texture: %s", texture->getPixelsWide(), texture->getPixelsHigh(),
                SDL_GetError());
            return nullptr;
        }
        auto owned = std::make_unique<SdlTextureHandle>();
        owned->texture = t;
        owned->context = _context;
        owned->version = 0;
        handle = owned.get();
        _context->handles.insert(handle);
        texture->setBackendHandle(_context.get(), std::move(owned));
    }
    if (handle->version != texture->getVersion()) {
        SDL_UpdateTexture(handle->texture, nullptr, texture->getData().data(), texture->getPixelsWide() * 4);
        handle->version = texture->getVersion();
    }
    SDL_SetTextureScaleMode(handle->texture, texture->isAntiAlias() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return handle->texture;
}

void SdlRenderer::drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, BlendMode blend)
{
    if (!vertices || vertexCount <= 0 || !indices || indexCount <= 0)
        return;
    if (!_batchIndices.empty() && (texture != _batchTexture || blend != _batchBlend))
        flush();
    _batchTexture = texture;
    _batchBlend = blend;

    float scale, outH;
    bool flipY;
    if (_targets.empty()) {
        const int w = getOutputWidth();
        scale = float(w) / _designWidth;
        outH = float(getOutputHeight());
        flipY = true;
    } else {
        scale = 1;
        outH = 0;
        flipY = false;
    }
    const int base = int(_batchXY.size() / 2);
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        _batchXY.push_back(v.position.x * scale);
        _batchXY.push_back(flipY ? outH - v.position.y * scale : v.position.y);
        std::uint32_t packed;
        const std::uint8_t rgba[4] = {v.color.r, v.color.g, v.color.b, v.color.a};
        std::memcpy(&packed, rgba, 4);
        _batchColor.push_back(packed);
        _batchUV.push_back(v.texCoord.x);
        _batchUV.push_back(v.texCoord.y);
    }
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] < 0 || indices[i] >= vertexCount)
            continue;
        _batchIndices.push_back(base + indices[i]);
    }
}

void SdlRenderer::flush()
{
    if (_batchIndices.empty()) {
        _batchXY.clear();
        _batchColor.clear();
        _batchUV.clear();
        return;
    }
    bool clippedAway = false;
    if (!_clips.empty()) {
        Rect clip = _clips.front();
        for (const Rect& r : _clips) {
            float x0 = std::max(clip.getMinX(), r.getMinX()), x1 = std::min(clip.getMaxX(), r.getMaxX());
            float y0 = std::max(clip.getMinY(), r.getMinY()), y1 = std::min(clip.getMaxY(), r.getMaxY());
            clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
        }
        clippedAway = clip.size.width <= 0 || clip.size.height <= 0;
    }
    if (!clippedAway) {
        // SDL's software renderer fills plain rectangles without adding; a white texture
        // takes their place for additive batches.
        if (!_batchTexture && _batchBlend == BlendMode::Additive) {
            if (!_white)
                _white = Texture2D::createWithData(std::vector<std::uint8_t>(4 * 4 * 4, 255), 4, 4);
            _batchTexture = _white.get();
            for (std::size_t i = 0; i < _batchUV.size(); i += 2) {
                _batchUV[i] = float((i / 2) & 1);
                _batchUV[i + 1] = float(((i / 2) >> 1) & 1);
            }
        }
        SDL_Texture* texture = static_cast<SDL_Texture*>(textureFor(_batchTexture));
        const SDL_BlendMode mode = sdlBlend(_batchBlend);
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        SDL_SetRenderDrawBlendMode(_renderer, mode);
        if (!_batchTexture || texture) {
            SDL_RenderGeometryRaw(_renderer, texture, _batchXY.data(), int(2 * sizeof(float)),
                                  reinterpret_cast<const SDL_Color*>(_batchColor.data()), int(sizeof(std::uint32_t)),
                                  _batchUV.data(), int(2 * sizeof(float)), int(_batchXY.size() / 2),
                                  _batchIndices.data(), int(_batchIndices.size()), 4);
            _trianglesCounting += int(_batchIndices.size() / 3);
            ++_callsCounting;
        }
    }
    _batchXY.clear();
    _batchColor.clear();
    _batchUV.clear();
    _batchIndices.clear();
}

void SdlRenderer::applyClip()
{
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    Rect clip = _clips.front();
    for (const Rect& r : _clips) {
        float x0 = std::max(clip.getMinX(), r.getMinX()), x1 = std::min(clip.getMaxX(), r.getMaxX());
        float y0 = std::max(clip.getMinY(), r.getMinY()), y1 = std::min(clip.getMaxY(), r.getMaxY());
        clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    SDL_Rect px;
    if (_targets.empty()) {
        const float scale = float(getOutputWidth()) / _designWidth;
        const float outH = float(getOutputHeight());
        px.x = int(std::floor(clip.getMinX() * scale));
        px.y = int(std::floor(outH - clip.getMaxY() * scale));
        px.w = int(std::ceil(clip.getMaxX() * scale)) - px.x;
        px.h = int(std::ceil(outH - clip.getMinY() * scale)) - px.y;
    } else {
        px.x = int(std::floor(clip.getMinX()));
        px.y = int(std::floor(clip.getMinY()));
        px.w = int(std::ceil(clip.getMaxX())) - px.x;
        px.h = int(std::ceil(clip.getMaxY())) - px.y;
    }
    // An empty rectangle would switch clipping off; flush() drops such draws instead.
    if (px.w > 0 && px.h > 0)
        SDL_RenderSetClipRect(_renderer, &px);
}

void SdlRenderer::pushClip(const Rect& worldRect)
{
    flush();
    _clips.push_back(worldRect);
    applyClip();
}

void SdlRenderer::popClip()
{
    flush();
    if (!_clips.empty())
        _clips.pop_back();
    applyClip();
}

void SdlRenderer::beginTarget(Texture2D* target, const Color4B& clearColor, bool clear)
{
    flush();
    if (!target || target->getPixelsWide() <= 0) {
        log("SdlRenderer: no target texture");
        _targets.push_back({nullptr, nullptr, _clips});
        return;
    }
    auto* handle = static_cast<SdlTextureHandle*>(target->getBackendHandle(_context.get()));
    if (!handle || !handle->target) {
        SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                           target->getPixelsWide(), target->getPixelsHigh());
        if (!t) {
            log("SdlRenderer: cannot make a render target: %s", SDL_GetError());
            _targets.push_back({nullptr, nullptr, _clips});
            return;
        }
        auto owned = std::make_unique<SdlTextureHandle>();
        owned->texture = t;
        owned->target = true;
        owned->context = _context;
        owned->version = 0;
        handle = owned.get();
        _context->handles.insert(handle);
        target->setBackendHandle(_context.get(), std::move(owned));
    }
    if (!clear && handle->version != target->getVersion())
        SDL_UpdateTexture(handle->texture, nullptr, target->getData().data(), target->getPixelsWide() * 4);
    _targets.push_back({target, handle, _clips});
    _clips.clear();
    SDL_SetRenderTarget(_renderer, handle->texture);
    SDL_RenderSetClipRect(_renderer, nullptr);
    if (clear) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        SDL_RenderClear(_renderer);
    }
}

void SdlRenderer::endTarget()
{
    flush();
    if (_targets.empty())
        return;
    TargetState state = _targets.back();
    _targets.pop_back();
    if (state.texture && state.handle) {
        auto& data = state.texture->getMutableData();
        if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, data.data(),
                                 state.texture->getPixelsWide() * 4) != 0)
            log("SdlRenderer: cannot read the render target back: %s", SDL_GetError());
        state.texture->markDirty();
        state.handle->version = state.texture->getVersion();
    }
    SDL_SetRenderTarget(_renderer, _targets.empty() || !_targets.back().handle ? nullptr : _targets.back().handle->texture);
    _clips = state.clips;
    applyClip();
}

Image* SdlRenderer::captureImage()
{
    flush();
    const int w = getOutputWidth(), h = getOutputHeight();
    if (w <= 0 || h <= 0) {
        log("SdlRenderer: no output to capture");
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(std::size_t(w) * std::size_t(h) * 4);
    if (_surface) {
        SDL_LockSurface(_surface);
        for (int y = 0; y < h; ++y)
            std::memcpy(pixels.data() + std::size_t(y) * std::size_t(w) * 4,
                        static_cast<const std::uint8_t*>(_surface->pixels) + std::size_t(y) * std::size_t(_surface->pitch),
                        std::size_t(w) * 4);
        SDL_UnlockSurface(_surface);
    } else if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        log("SdlRenderer: cannot read the window: %s", SDL_GetError());
        return nullptr;
    }
    Image* image = Image::create();
    if (!image->initWithRawData(std::move(pixels), w, h))
        return nullptr;
    return image;
}

bool SdlRenderer::saveToFile(const std::string& path)
{
    Image* image = captureImage();
    return image && image->saveToFile(path);
}

} // namespace engine
