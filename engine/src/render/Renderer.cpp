#include "engine/render/Renderer.h"

namespace engine {

namespace {
Renderer* g_current = nullptr;
}

Renderer* Renderer::getCurrent()
{
    return g_current;
}

void Renderer::setCurrent(Renderer* renderer)
{
    g_current = renderer;
}

} // namespace engine
