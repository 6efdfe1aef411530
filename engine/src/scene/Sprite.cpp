/*
 * Draws a rectangle of a texture as two triangles. The init methods that take a picture or a frame
 * lead to setTextureRect(), which records the rectangle, its rotation and the untrimmed size, and
 * sets the content size to match. At draw time getQuad() turns this state into four corners with
 * texture coordinates and colour, and draw() applies the transform and hands them to the renderer.
 * A sprite without a texture is valid and draws nothing.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/render/Renderer.h"

#include <cstdio>

namespace engine {


Sprite* Sprite::create()
{
    auto* s = new Sprite();
    if (!s->init()) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

// Shared body of the factories below: the new object is released if the init call fails, and
// autoreleased if it succeeds. It declares s and returns, so it has to be the whole function body.
#define ENGINE_SPRITE_CREATE(call)                                                                                     \
    auto* s = new Sprite();                                                                                            \
    if (!s->call) {                                                                                                    \
        s->release();                                                                                                  \
        return nullptr;                                                                                                \
    }                                                                                                                  \
    s->autorelease();                                                                                                  \
    return s;

Sprite* Sprite::create(const std::string& filename) { ENGINE_SPRITE_CREATE(initWithFile(filename)) }
Sprite* Sprite::create(const std::string& filename, const Rect& rect) { ENGINE_SPRITE_CREATE(initWithFile(filename, rect)) }
Sprite* Sprite::createWithTexture(Texture2D* texture) { ENGINE_SPRITE_CREATE(initWithTexture(texture)) }
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    ENGINE_SPRITE_CREATE(initWithTexture(texture, rect, rotated))
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) { ENGINE_SPRITE_CREATE(initWithSpriteFrame(frame)) }
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) { ENGINE_SPRITE_CREATE(initWithSpriteFrameName(name)) }

#undef ENGINE_SPRITE_CREATE

Sprite::Sprite()
{
    _anchorPoint = Vec2(0.5f, 0.5f);
}

Sprite::~Sprite() = default;

bool Sprite::init()
{
    return Node::init();
}

bool Sprite::initWithFile(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Sprite: no picture \"%s\"", filename.c_str());
        return false;
    }
    return initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Sprite: no picture \"%s\"", filename.c_str());
        return false;
    }
    return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    if (!texture) {
        log("Sprite: no texture");
        return false;
    }
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!Node::init())
        return false;
    if (!texture) {
        log("Sprite: no texture");
        return false;
    }
    _texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        log("Sprite: no sprite frame");
        return false;
    }
    if (!Node::init())
        return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame)
        return false;
    return initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture)
{
    // A sprite that already shows a non-empty rectangle keeps it and its size, so a texture of the
    // same layout can be swapped in; otherwise the whole new texture is taken.
    bool hadNone = !_texture || _rect.size.width <= 0 || _rect.size.height <= 0;
    _texture = texture;
    if (texture && hadNone)
        setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTexture(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Sprite: no picture \"%s\"; the sprite keeps its own", filename.c_str());
        return;
    }
    setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    _rect = rect;
    _rectRotated = rotated;
    _untrimmedSize = untrimmedSize;
    // Reset because an offset belongs to one frame; setSpriteFrame() has to set its own after this
    // call.
    _frameOffset = Vec2::ZERO;
    Node::setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    // Keeps the frame alive until its offset has been read in the last step.
    RefPtr<SpriteFrame> keep(frame);
    _texture = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    _frameOffset = frame->getOffset();
}

void Sprite::setSpriteFrame(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (frame)
        setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    if (!_texture)
        return nullptr;
    // Built afresh from the current state, so each call gives another object, and not the one
    // passed to setSpriteFrame().
    return SpriteFrame::createWithTexture(_texture.get(), _rect, _rectRotated, _frameOffset, _untrimmedSize);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    // Compares values rather than frame objects, so a clone or a frame from getSpriteFrame() also
    // counts as displayed.
    return frame && frame->getTexture() == _texture.get() && frame->getRect() == _rect &&
           frame->isRotated() == _rectRotated && frame->getOffset() == _frameOffset;
}

// Only the node's size changes; _untrimmedSize stays, and getQuad() stretches the picture by their
// ratio.
void Sprite::setContentSize(const Size& size)
{
    Node::setContentSize(size);
}

void Sprite::getQuad(Vertex out[4]) const
{
    const Size& u = _untrimmedSize;
    const Size& r = _rect.size;
    // Content 200 wide over an untrimmed 100 gives a scale of 2; an untrimmed side of 0 falls back
    // to 1 to avoid dividing by zero.
    float sx = u.width > 0 ? _contentSize.width / u.width : 1.0f;
    float sy = u.height > 0 ? _contentSize.height / u.height : 1.0f;
    float offX = _flippedX ? -_frameOffset.x : _frameOffset.x;
    float offY = _flippedY ? -_frameOffset.y : _frameOffset.y;
    // The trimmed rectangle sits in the middle of the untrimmed area, shifted by the offset: for
    // 100 wide, 60 used and offset 5 at scale 1, x0 is 25 and x1 is 85. Flipped in x the offset is
    // -5, which gives 15 to 75, the mirror image about 50.
    float x0 = ((u.width - r.width) / 2 + offX) * sx;
    float y0 = ((u.height - r.height) / 2 + offY) * sy;
    float x1 = x0 + r.width * sx;
    float y1 = y0 + r.height * sy;
    // Corner order is bottom left, bottom right, top left, top right; the texture coordinates
    // below and the indices in draw() depend on it.
    out[0].position = Vec2(x0, y0);
    out[1].position = Vec2(x1, y0);
    out[2].position = Vec2(x0, y1);
    out[3].position = Vec2(x1, y1);

    float tw = _texture ? float(_texture->getPixelsWide()) : 1.0f;
    float th = _texture ? float(_texture->getPixelsHigh()) : 1.0f;
    Vec2 bl, br, tl, tr;
    if (!_rectRotated) {
        float uL = _rect.origin.x / tw, uR = (_rect.origin.x + r.width) / tw;
        float vT = _rect.origin.y / th, vB = (_rect.origin.y + r.height) / th;
        bl = Vec2(uL, vB);
        br = Vec2(uR, vB);
        tl = Vec2(uL, vT);
        tr = Vec2(uR, vT);
    } else {
        // A rotated picture lies in the texture turned a quarter clockwise. _rect.size still holds
        // its upright size, so the area covered is height by width: origin (10,20) and size 30x50
        // in a 100x100 texture span u 0.1 to 0.6 and v 0.2 to 0.5.
        float uL = _rect.origin.x / tw, uR = (_rect.origin.x + r.height) / tw;
        float vT = _rect.origin.y / th, vB = (_rect.origin.y + r.width) / th;
        bl = Vec2(uL, vT);
        br = Vec2(uL, vB);
        tl = Vec2(uR, vT);
        tr = Vec2(uR, vB);
    }
    // Flipping swaps texture coordinates between corners and leaves the positions alone, so the
    // winding of the triangles does not change.
    if (_flippedX) {
        std::swap(bl, br);
        std::swap(tl, tr);
    }
    if (_flippedY) {
        std::swap(bl, tl);
        std::swap(br, tr);
    }
    out[0].texCoord = bl;
    out[1].texCoord = br;
    out[2].texCoord = tl;
    out[3].texCoord = tr;
    Color4B c(_displayedColor, _displayedOpacity);
    for (int i = 0; i < 4; ++i)
        out[i].color = c;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform)
{
    if (!renderer || !_texture || _displayedOpacity == 0 || _rect.size.width <= 0 || _rect.size.height <= 0)
        return;
    Vertex v[4];
    getQuad(v);
    for (auto& vertex : v)
        vertex.position = transform.apply(vertex.position);
    // Two triangles that share the edge from bottom right to top left.
    static const int indices[6] = {0, 1, 2, 2, 1, 3};
    renderer->drawTriangles(_texture.get(), v, 4, indices, 6, _blendFunc.toMode());
}

std::string Sprite::describe() const
{
    std::string base = Node::describe();
    char extra[96];
    std::snprintf(extra, sizeof extra, " rect=(%g,%g,%g,%g)", double(_rect.origin.x), double(_rect.origin.y),
                  double(_rect.size.width), double(_rect.size.height));
    return base + extra;
}

} // namespace engine
