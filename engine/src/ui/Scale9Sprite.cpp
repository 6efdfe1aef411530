/*
 * Draws a picture stretched to the node's size while its corners keep theirs, by cutting it into a
 * three by three grid. The create functions obtain a sprite frame and pass through
 * initWithSpriteFrame and finish, which turns a failed init into null. The frame and cap insets
 * are merely stored; draw works out the grid from them and the content size on each call, so
 * changing any of these needs no rebuild.
 */
#include "engine/ui/Scale9Sprite.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

// Shared last step of the create functions: a sprite that failed to initialise is released and
// null is returned, and a good one is handed to the autorelease pool.
Scale9Sprite* finish(Scale9Sprite* sprite, bool ok)
{
    if (!ok) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

SpriteFrame* frameFromFile(const std::string& file, const Rect* rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        log("Scale9Sprite: no picture \"%s\"", file.c_str());
        return nullptr;
    }
    // A missing rectangle, or one without positive width and height, stands for the whole picture.
    Rect r = rect && rect->size.width > 0 && rect->size.height > 0 ? *rect : Rect(Vec2::ZERO, texture->getContentSize());
    return SpriteFrame::createWithTexture(texture, r);
}

} // namespace

Scale9Sprite* Scale9Sprite::create()
{
    // Without a frame, draw shows nothing until setSpriteFrame supplies one.
    auto* s = new Scale9Sprite();
    return finish(s, s->init());
}

Scale9Sprite* Scale9Sprite::create(const std::string& file)
{
    auto* s = new Scale9Sprite();
    // A file that failed to load gives a null frame, which initWithSpriteFrame rejects, so the
    // caller gets null.
    return finish(s, s->initWithSpriteFrame(frameFromFile(file, nullptr), Rect::ZERO));
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets)
{
    auto* s = new Scale9Sprite();
    return finish(s, s->initWithSpriteFrame(frameFromFile(file, &rect), capInsets));
}

// Insets first and file second selects the whole picture; the overload above takes the part to use
// as well.
Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file)
{
    auto* s = new Scale9Sprite();
    return finish(s, s->initWithSpriteFrame(frameFromFile(file, nullptr), capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return createWithSpriteFrame(frame, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    auto* s = new Scale9Sprite();
    return finish(s, s->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name)
{
    return createWithSpriteFrameName(name, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    auto* s = new Scale9Sprite();
    return finish(s, s->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite::Scale9Sprite()
{
    _anchorPoint = Vec2(0.5f, 0.5f);
    _cascadeOpacityEnabled = true;
    _cascadeColorEnabled = true;
}

Scale9Sprite::~Scale9Sprite() = default;

bool Scale9Sprite::init()
{
    return Node::init();
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (!frame) {
        log("Scale9Sprite: no sprite frame");
        return false;
    }
    if (!Node::init())
        return false;
    setSpriteFrame(frame, capInsets);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    _frame = frame;
    _capInsets = capInsets;
    // The picture's size is taken only when the node lacks a positive width or height, so a size
    // that was set earlier survives a change of frame.
    if (frame && (_contentSize.width <= 0 || _contentSize.height <= 0))
        Node::setContentSize(getOriginalSize());
}

void Scale9Sprite::setCapInsets(const Rect& capInsets)
{
    _capInsets = capInsets;
}

Size Scale9Sprite::getOriginalSize() const
{
    return _frame ? _frame->getRect().size : Size::ZERO;
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& transform)
{
    // Reset before the early returns, so a call that draws nothing leaves 0 here.
    _lastQuadCount = 0;
    if (!renderer || !_frame || !_frame->getTexture() || _displayedOpacity == 0)
        return;
    Texture2D* texture = _frame->getTexture();
    const Rect& rect = _frame->getRect();
    const bool rotated = _frame->isRotated();
    const float pw = rect.size.width, ph = rect.size.height;
    if (pw <= 0 || ph <= 0 || _contentSize.width <= 0 || _contentSize.height <= 0)
        return;

    Rect insets = _capInsets;
    // All-zero insets stand for equal thirds: a 30 by 30 picture is cut at 10 and 20 both ways.
    if (insets.size.width <= 0 && insets.size.height <= 0 && insets.origin.x == 0 && insets.origin.y == 0)
        insets = Rect(pw / 3, ph / 3, pw / 3, ph / 3);
    // Insets are in picture units from the top left corner. Each clamp leaves room for the next
    // value, so right and bottom can't be negative: on a picture 30 wide, x 20 and width 20 give a
    // centre of 10 and a right of 0.
    float left = std::clamp(insets.origin.x, 0.0f, pw);
    float centreW = std::clamp(insets.size.width, 0.0f, pw - left);
    float right = pw - left - centreW;
    float top = std::clamp(insets.origin.y, 0.0f, ph);
    float centreH = std::clamp(insets.size.height, 0.0f, ph - top);
    float bottom = ph - top - centreH;

    const float cw = _contentSize.width, ch = _contentSize.height;
    // Borders shrink when the node is too small for both. With 10 on each side and a node 15 wide,
    // sx is 0.75, the inner edges meet at 7.5 and the centre column vanishes. A node 100 wide has
    // its edges at 0, 10, 90 and 100.
    float sx = left + right > cw ? cw / (left + right) : 1.0f;
    float sy = top + bottom > ch ? ch / (top + bottom) : 1.0f;
    // Picture edges (x from the left, y from the top) and destination edges (y up).
    const float srcX[4] = {0, left, left + centreW, pw};
    const float srcY[4] = {0, top, top + centreH, ph};
    const float dstX[4] = {0, left * sx, cw - right * sx, cw};
    const float dstY[4] = {ch, ch - top * sy, bottom * sy, 0};

    const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
    auto uv = [&](float px, float py) {
        if (!rotated)
            return Vec2((rect.origin.x + px) / tw, (rect.origin.y + py) / th);
        // A rotated frame lies turned a quarter in the texture, while rect.size keeps the upright
        // size. For a 30 by 20 picture, the point (0, 0) is read 20 right of the frame's origin
        // and the point (30, 20) is read 30 below it.
        return Vec2((rect.origin.x + (ph - py)) / tw, (rect.origin.y + px) / th);
    };
    const Color4B color(_displayedColor, _displayedOpacity);
    // Room for nine cells with four corners and six indices each.
    Vertex vertices[36];
    int indices[54];
    int nv = 0, ni = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Empty cells are left out. dstY falls as row rises because row 0 is the top, hence
            // the swapped subtraction.
            if (dstX[col + 1] - dstX[col] <= 0 || dstY[row] - dstY[row + 1] <= 0)
                continue;
            if (srcX[col + 1] - srcX[col] <= 0 || srcY[row + 1] - srcY[row] <= 0)
                continue;
            const int base = nv;
            // Corners go in as bottom left, bottom right, top left, top right. The index pattern
            // below makes two triangles that share the diagonal from 1 to 2 and wind the same way.
            vertices[nv++] = {transform.apply(Vec2(dstX[col], dstY[row + 1])), color, uv(srcX[col], srcY[row + 1])};
            vertices[nv++] = {transform.apply(Vec2(dstX[col + 1], dstY[row + 1])), color, uv(srcX[col + 1], srcY[row + 1])};
            vertices[nv++] = {transform.apply(Vec2(dstX[col], dstY[row])), color, uv(srcX[col], srcY[row])};
            vertices[nv++] = {transform.apply(Vec2(dstX[col + 1], dstY[row])), color, uv(srcX[col + 1], srcY[row])};
            for (int k : {0, 1, 2, 2, 1, 3})
                indices[ni++] = base + k;
            ++_lastQuadCount;
        }
    }
    if (ni > 0)
        renderer->drawTriangles(texture, vertices, nv, indices, ni, BlendMode::Alpha);
}

std::string Scale9Sprite::describe() const
{
    std::string base = Node::describe();
    return base;
}

} // namespace engine
