/*
 * Lets nodes be drawn into a texture, which a child sprite then shows as part of the scene.
 * begin() or beginWithClear() points a renderer at the texture, drawNode() visits nodes with it,
 * and end() closes the target; a depth counter lets these pairs nest, so that only the outermost
 * one touches the renderer. The texture's rows are stored bottom first, so the sprite is flipped
 * and newImage() reverses them for saveToFile().
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

Renderer* drawingRenderer()
{
    Renderer* renderer = Renderer::getCurrent();
    return renderer ? renderer : Director::getInstance()->getRenderer();
}

std::uint8_t component(float v)
{
    // Clamping first keeps the cast within a byte; 0.5 gives 127.5, which rounds to 128, and 1.7
    // gives 255.
    return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height)
{
    auto* r = new RenderTexture();
    if (!r->initWithSize(width, height)) {
        r->release();
        return nullptr;
    }
    r->autorelease();
    return r;
}

bool RenderTexture::initWithSize(int width, int height)
{
    if (width < 1 || height < 1 || width > 8192 || height > 8192) {
        log("RenderTexture: bad size %d x %d", width, height);
        return false;
    }
    if (!Node::init())
        return false;
    _texture = Texture2D::createEmpty(width, height);
    if (!_texture)
        return false;
    _texture->setFlippedStorage(true);
    _sprite = Sprite::createWithTexture(_texture.get());
    if (!_sprite)
        return false;
    // Cancels the bottom-first row order of the texture, so that the sprite shows the picture
    // upright.
    _sprite->setFlippedY(true);
    addChild(_sprite);
    return true;
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() = default;

void RenderTexture::begin()
{
    if (_depth++ > 0)
        return;
    // Kept until the outermost end(), so that the target is ended on the renderer that began it,
    // even if the current one has changed by then.
    _drawingRenderer = drawingRenderer();
    if (_drawingRenderer)
        _drawingRenderer->beginTarget(_texture.get(), Color4B(0, 0, 0, 0), false);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    // A nested call only raises the depth, since the target is already open; its colour is not
    // used and earlier drawing stays.
    if (_depth > 0) {
        ++_depth;
        return;
    }
    _depth = 1;
    _drawingRenderer = drawingRenderer();
    Color4B color(component(r), component(g), component(b), component(a));
    if (_drawingRenderer) {
        _drawingRenderer->beginTarget(_texture.get(), color, true);
    } else {
        // Without a renderer the bytes are filled here, four to a pixel in the order red, green,
        // blue, alpha.
        auto& data = _texture->getMutableData();
        for (std::size_t i = 0; i < data.size(); i += 4) {
            data[i] = color.r;
            data[i + 1] = color.g;
            data[i + 2] = color.b;
            data[i + 3] = color.a;
        }
        _texture->markDirty();
    }
}

void RenderTexture::drawNode(Node* node)
{
    if (!node)
        return;
    if (_depth == 0) {
        log("RenderTexture: drawNode outside begin and end");
        return;
    }
    if (_drawingRenderer)
        node->visit(_drawingRenderer, AffineTransform::IDENTITY);
}

void RenderTexture::end()
{
    if (_depth == 0) {
        log("RenderTexture: end without begin");
        return;
    }
    if (--_depth > 0)
        return;
    if (_drawingRenderer)
        _drawingRenderer->endTarget();
    _drawingRenderer = nullptr;
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    beginWithClear(r, g, b, a);
    end();
}

int RenderTexture::getPixelsWide() const
{
    return _texture ? _texture->getPixelsWide() : 0;
}

int RenderTexture::getPixelsHigh() const
{
    return _texture ? _texture->getPixelsHigh() : 0;
}

Image* RenderTexture::newImage() const
{
    if (!_texture)
        return nullptr;
    const int w = _texture->getPixelsWide(), h = _texture->getPixelsHigh();
    const auto& src = _texture->getData();
    std::vector<std::uint8_t> upright(src.size());
    const std::size_t row = std::size_t(w) * 4;
    // Row 0 of the upright picture is the last stored row: with h = 3, rows 0, 1, 2 come from 2,
    // 1, 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(upright.data() + std::size_t(y) * row, src.data() + std::size_t(h - 1 - y) * row, row);
    Image* image = Image::create();
    if (!image->initWithRawData(std::move(upright), w, h))
        return nullptr;
    return image;
}

bool RenderTexture::saveToFile(const std::string& path) const
{
    Image* image = newImage();
    if (!image) {
        log("RenderTexture: nothing to save to \"%s\"", path.c_str());
        return false;
    }
    // A path starting with a slash is taken as absolute; any other, the empty one included, is put
    // after the writable path.
    std::string full = !path.empty() && path[0] == '/' ? path : FileUtils::getInstance().getWritablePath() + path;
    return image->saveToFile(full);
}

std::string RenderTexture::describe() const
{
    std::string base = Node::describe();
    char extra[48];
    std::snprintf(extra, sizeof extra, " size=%dx%d", getPixelsWide(), getPixelsHigh());
    return base + extra;
}

} // namespace engine
