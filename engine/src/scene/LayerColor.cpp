/*
 * Draws a layer filled with one colour. The colour is split into the node's own colour and
 * opacity, so that fades and tints from parents reach it through the displayed values that draw
 * reads. The create and init overloads end in the initWithColor that takes a size.
 */
#include "engine/scene/LayerColor.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

#include <cstdio>

namespace engine {

LayerColor::LayerColor() = default;

LayerColor::~LayerColor() = default;

LayerColor* LayerColor::create()
{
    LayerColor* layer = new LayerColor;
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color)
{
    LayerColor* layer = new LayerColor;
    if (!layer->initWithColor(color)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    LayerColor* layer = new LayerColor;
    if (!layer->initWithColor(color, width, height)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init()
{
    // Zero opacity: draw skips the fill until an opacity is set.
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color)
{
    const Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init())
        return false;
    // Must follow Layer::init, which sets the window's size and would overwrite this one.
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::changeWidth(float width)
{
    setContentSize(Size(width, _contentSize.height));
}

void LayerColor::changeHeight(float height)
{
    setContentSize(Size(_contentSize.width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height)
{
    setContentSize(Size(width, height));
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform)
{
    // Tests the displayed opacity, so a fully faded parent with cascading on also skips the fill.
    if (!renderer || _displayedOpacity == 0)
        return;
    renderer->fillRect(transform, _contentSize, Color4B(_displayedColor, _displayedOpacity));
}

std::string LayerColor::describe() const
{
    char buffer[48];
    // The longest text, with four values of 255, is 24 characters plus the terminator. These are
    // the layer's own values, not those mixed with its parent's.
    std::snprintf(buffer, sizeof buffer, " color=(%d,%d,%d,%d)", _color.r, _color.g, _color.b, _opacity);
    return Layer::describe() + buffer;
}

} // namespace engine
