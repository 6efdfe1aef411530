#pragma once

#include "engine/base/Types.h"

#include <cstdint>

namespace engine {

class Texture2D;

// One vertex of a drawn triangle: position in world design points, colour, texture coordinates
// (0 to 1; ignored without a texture).
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

enum class BlendMode { Alpha, Additive, None };

// What nodes draw through. The SDL backend implements it for a window and for an offscreen
// surface; a null renderer (or none) draws nothing. Main thread.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const Color4B& clearColor) = 0;
    virtual void endFrame() = 0;
    // Triangles from indices into vertices; texture may be null (plain colour).
    virtual void drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) = 0;
    // The rectangle (0, 0, size) in plain colour, placed by `transform`, alpha-blended.
    void fillRect(const AffineTransform& transform, const Size& size, const Color4B& color);
    // Clips what follows to the intersection of every pushed rectangle (world design points).
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
    // Draws what follows into a texture (a render texture) until endTarget.
    virtual void beginTarget(Texture2D* target, const Color4B& clearColor, bool clear) = 0;
    virtual void endTarget() = 0;

    // The renderer that render textures draw through between frames: the one set here, else
    // null (render textures then stay transparent). A host sets its renderer here; a renderer
    // that goes away clears itself. Main thread.
    static Renderer* getCurrent();
    static void setCurrent(Renderer* renderer);
};

} // namespace engine
