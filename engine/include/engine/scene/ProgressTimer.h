#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// Shows part of a sprite by a percentage (0 to 100), as a bar or as a clockwise sweep from
// twelve o'clock. The bar grows from the midpoint (0..1 in the picture) in the directions
// whose bar change rate is 1 (a rate of 0 shows the whole extent that way). The radial sweep
// turns about the midpoint; reversed, it turns anticlockwise. The content size is the
// sprite's. Retains the sprite (not a child). Main thread.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // Autoreleased; null when the sprite is null.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite.get(); }
    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    bool isReverseDirection() const { return _reverse; }

    // The shown part as a polygon in the picture's unit square (0..1, y up): the bar's
    // rectangle, or the radial sweep's fan (centre first). Empty at 0 percent.
    std::vector<Vec2> getShownPolygon() const;

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string describe() const override;

protected:
    ProgressTimer();
    ~ProgressTimer() override;

    RefPtr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    float _percentage = 0;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
    bool _reverse = false;
};

} // namespace engine
