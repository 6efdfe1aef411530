#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Image;

// The renderer on SDL: for a window (an SDL_Renderer on it) or for an offscreen RGBA
// surface drawn by SDL's software renderer, which needs no display (SDL_VIDEODRIVER=dummy).
// The design width maps to the output width and the design origin to the output's
// bottom-left (fixed width: the design height is width x output height / output width).
// Render targets map one design point to one pixel, origin at their bottom-left, stored
// bottom row first. Textures are uploaded on first use and again when their version changes.
// Main thread. The window is not owned; the surface is.
class SdlRenderer : public Renderer {
public:
    // Null (and a log line) when SDL cannot make the renderer. SDL's video must be
    // initialised for a window; an offscreen renderer needs no video subsystem.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window, float designWidth = 640);
    static std::unique_ptr<SdlRenderer> createOffscreen(int width, int height, float designWidth = 640);
    ~SdlRenderer() override;

    void beginFrame(const Color4B& clearColor) override;
    void endFrame() override;
    void drawTriangles(Texture2D* texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, BlendMode blend) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;
    void beginTarget(Texture2D* target, const Color4B& clearColor, bool clear) override;
    void endTarget() override;

    void setDesignWidth(float designWidth);
    float getDesignWidth() const { return _designWidth; }
    // Design size of the output (design width x the matching height).
    Size getDesignSize() const;
    int getOutputWidth() const;
    int getOutputHeight() const;
    bool isOffscreen() const { return _surface != nullptr; }

    // What the output shows now (after endFrame), top row first, as an autoreleased image;
    // null (and a log line) when the pixels cannot be read.
    Image* captureImage();
    // Writes captureImage() as a PNG; false and a log line on failure.
    bool saveToFile(const std::string& path);

    // Triangles and SDL draw calls of the last frame (benchmarks and tests).
    int getTriangleCount() const { return _trianglesThisFrame; }
    int getDrawCallCount() const { return _callsThisFrame; }

    SDL_Renderer* getSdlRenderer() const { return _renderer; }

    // Backend state shared with the texture copies (internal).
    struct Context;

private:
    SdlRenderer() = default;
    struct TargetState;
    void flush();
    void applyClip();
    void* textureFor(Texture2D* texture);

    SDL_Renderer* _renderer = nullptr;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    float _designWidth = 640;
    std::shared_ptr<Context> _context;
    std::vector<Rect> _clips;
    std::vector<TargetState> _targets;
    int _trianglesThisFrame = 0;
    int _callsThisFrame = 0;
    int _trianglesCounting = 0;
    int _callsCounting = 0;

    RefPtr<Texture2D> _white;

    // Pending batch.
    Texture2D* _batchTexture = nullptr;
    BlendMode _batchBlend = BlendMode::Alpha;
    std::vector<float> _batchXY;
    std::vector<std::uint32_t> _batchColor;
    std::vector<float> _batchUV;
    std::vector<int> _batchIndices;
};

} // namespace engine
