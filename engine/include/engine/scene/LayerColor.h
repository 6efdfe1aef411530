#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer that draws its rectangle (0, 0, content size) in one colour, with the colour's
// alpha as its opacity. Like every layer it does not cascade opacity or colour to its
// children unless asked. Main thread.
class LayerColor : public Layer {
public:
    // Transparent black, window-sized. Autoreleased; null when init fails.
    static LayerColor* create();
    // Window-sized, in `color` (alpha becomes the opacity).
    static LayerColor* create(const Color4B& color);
    // width x height design points.
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void draw(Renderer* renderer, const AffineTransform& transform) override;
    std::string describe() const override;

protected:
    LayerColor();
    ~LayerColor() override;
};

} // namespace engine
