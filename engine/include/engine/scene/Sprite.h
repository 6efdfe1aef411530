#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace engine {

// A node that draws a rectangle of a texture as a quad tinted by its displayed colour and
// opacity. Its content size is the picture's (untrimmed) size; a different content size
// stretches the picture to it. A sprite without texture draws nothing (a container).
// Retains its texture. Main thread.
class Sprite : public Node {
public:
    // Autoreleased sprites, or null (and a log line) when the picture cannot be had.
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);

    // Sets the texture and, for a sprite that had none or whose rectangle was empty, the whole
    // texture as its rectangle. The file form loads through the texture cache; a missing file
    // changes nothing (and logs).
    virtual void setTexture(Texture2D* texture);
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture.get(); }

    // Rectangle in texture pixels from the top-left; sets the content size to its size.
    virtual void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    // Offset of the drawn rectangle's centre from the content centre (trimmed frames).
    const Vec2& getOffsetPosition() const { return _frameOffset; }

    // Takes the frame's texture, rectangle, rotation and trim.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // From the sprite-frame cache; an absent name changes nothing (the cache logs).
    void setSpriteFrame(const std::string& name);
    // An autoreleased frame of what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void setContentSize(const Size& size) override;
    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string describe() const override;

    // The quad in this node's space and its texture coordinates, in the order bottom-left,
    // bottom-right, top-left, top-right (tests and subclasses).
    void getQuad(Vertex out[4]) const;

protected:
    Sprite();
    ~Sprite() override;

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rectRotated = false;
    Size _untrimmedSize;
    Vec2 _frameOffset;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc;
};

} // namespace engine
