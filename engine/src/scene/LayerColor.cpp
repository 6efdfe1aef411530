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
    if (!renderer || _displayedOpacity == 0)
        return;
    const Color4B color(_displayedColor, _displayedOpacity);
    const float w = _contentSize.width;
    const float h = _contentSize.height;
    const Vertex vertices[4] = {
        {transform.apply({0, 0}), color, {0, 1}},
        {transform.apply({w, 0}), color, {1, 1}},
        {transform.apply({0, h}), color, {0, 0}},
        {transform.apply({w, h}), color, {1, 0}},
    };
    static const int indices[6] = {0, 1, 2, 2, 1, 3};
    renderer->drawTriangles(nullptr, vertices, 4, indices, 6, BlendMode::Alpha);
}

std::string LayerColor::describe() const
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, " color=(%d,%d,%d,%d)", _color.r, _color.g, _color.b, _opacity);
    return Layer::describe() + buffer;
}

} // namespace engine
