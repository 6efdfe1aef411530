/*
 * Describes a piece of a texture that a sprite can show: its rectangle, whether it is stored
 * rotated, and the offset and original size that let Sprite put a trimmed picture back in place.
 * The factories and clone() all end in the longest createWithTexture(), which returns an
 * autoreleased frame, or null when there is no texture.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/cache/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture)
        return nullptr;
    return createWithTexture(texture, rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    // Upright and untrimmed: the original size equals the rectangle's, so Sprite places it without
    // a shift.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize)
{
    auto* frame = new SpriteFrame();
    if (!frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        frame->release();
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize)
{
    if (!texture) {
        log("SpriteFrame: no texture");
        return false;
    }
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

SpriteFrame* SpriteFrame::clone() const
{
    // The clone refers to the same texture; no pixels are copied.
    return createWithTexture(_texture.get(), _rect, _rotated, _offset, _originalSize);
}

} // namespace engine
