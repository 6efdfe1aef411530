/*
 * Keeps the process-wide pointer to the current renderer and draws a solid rectangle by passing
 * two untextured triangles to drawTriangles.
 */
#include "engine/render/Renderer.h"

namespace engine {

namespace {
Renderer* g_current = nullptr;
}

void Renderer::fillRect(const AffineTransform& transform, const Size& size, const Color4B& color)
{
    const float w = size.width;
    const float h = size.height;
    const Vertex vertices[4] = {
        {transform.apply({0, 0}), color, {0, 1}},
        {transform.apply({w, 0}), color, {1, 1}},
        {transform.apply({0, h}), color, {0, 0}},
        {transform.apply({w, h}), color, {1, 0}},
    };
    // Triangles 0-1-2 and 2-1-3 share the diagonal from (w, 0) to (0, h).
    static const int indices[6] = {0, 1, 2, 2, 1, 3};
    drawTriangles(nullptr, vertices, 4, indices, 6, BlendMode::Alpha);
}

Renderer* Renderer::getCurrent()
{
    return g_current;
}

void Renderer::setCurrent(Renderer* renderer)
{
    // Stored without taking a reference.
    g_current = renderer;
}

} // namespace engine
