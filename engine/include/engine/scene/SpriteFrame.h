#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace engine {

// A rectangle of a texture shown as a picture. The rectangle is in texture pixels, x and y
// from the texture's top-left. A trimmed frame also has the size of the untrimmed picture
// and the offset of the rectangle's centre from the untrimmed centre (points, y up).
// A rotated frame is stored in the texture turned 90 degrees clockwise: it covers
// rect.size.height x rect.size.width pixels there. Retains its texture. Main thread.
class SpriteFrame : public Ref {
public:
    // Autoreleased; null (and a log line) when the texture is null or cannot be loaded.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);

    Texture2D* getTexture() const { return _texture.get(); }
    void setTexture(Texture2D* texture) { _texture = texture; }
    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect) { _rect = rect; }
    bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& offset) { _offset = offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& size) { _originalSize = size; }

    // An autoreleased copy.
    SpriteFrame* clone() const;

protected:
    SpriteFrame() = default;

private:
    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace engine
