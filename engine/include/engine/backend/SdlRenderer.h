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
struct SDL_Rect;

namespace engine {

class Image;
struct SdlTextureHandle;
struct SdlRowSpan;

// The renderer on SDL: for a window (an SDL_Renderer on it) or for an offscreen RGBA
// surface drawn by SDL's software renderer, which needs no display (SDL_VIDEODRIVER=dummy).
// The design width maps to the output width and the design origin to the output's
// bottom-left (fixed width: the design height is width x output height / output width).
// Render targets map one design point to one pixel, origin at their bottom-left, stored
// bottom row first. Textures are uploaded on first use and again when their version changes.
// An unturned, unflipped quad of one colour whose picture edges fall on whole texels (or a
// plain one) is drawn as one rectangle, its edges on whole pixels (floor), so that rectangles
// meeting at an edge neither leave a gap nor overlap: on the offscreen surface the renderer
// blends it in itself (scaled copies of texture parts are kept, up to 32 MiB, while they are
// in use, with where each row is wholly clear or opaque, so that those runs are skipped or
// copied); elsewhere it is an SDL copy (or fill) when wholly inside the clip, mirrored when its
// picture runs right to left or bottom to top (as an upright picture does in a render target):
// SDL's software triangles read wrong texels from large textures. On the offscreen surface a turned or
// mirrored quad of one colour (a parallelogram, its picture mapped evenly, alpha or additive)
// is drawn by the renderer too: a pixel is covered when the point one pixel right and down of
// its top-left corner falls inside (or on a right or lower edge), so that upright edges land
// as the rectangles' do and quads sharing an edge meet without gap or overlap; its colour is
// the texel at the pixel centre, bilinear for a smoothed texture. The quad's pixels are kept
// (within the same 32 MiB) while it is drawn at the same place within its whole pixel and
// blended from there. Other triangles go in batches to SDL's geometry call; everything is
// drawn in the order given. What the renderer blends into the offscreen surface itself waits
// until something else draws there or the frame ends, and a picture or fill wholly under a
// later opaque one is then left out (it would not show). On a software renderer the corners of triangles are put on whole
// pixels too: SDL leaves out the last pixel row and column of a shape whose far edge falls
// between pixels.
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

    // Triangles (a rectangle counts two) and draw calls (SDL's, and the rectangles blended
    // in by the renderer) of the last frame (benchmarks and tests).
    int getTriangleCount() const { return _trianglesThisFrame; }
    int getDrawCallCount() const { return _callsThisFrame; }

    SDL_Renderer* getSdlRenderer() const { return _renderer; }

    // Backend state shared with the texture copies (internal).
    struct Context;

private:
    SdlRenderer() = default;
    struct TargetState;
    struct PendingBlend;
    struct PixelRect {
        int x0, y0, x1, y1;
    };
    void flush();
    void applyClip();
    // The texture's state for this renderer, made on first use; null for an empty texture.
    SdlTextureHandle* handleFor(Texture2D* texture);
    // The same with an up-to-date SDL texture; null (and a log line) when SDL cannot make one.
    SdlTextureHandle* textureFor(Texture2D* texture);
    // Drops scaled copies not used in the last frame once they take more than their budget.
    void trimScaled();
    // Draws the texture part src stretched over r straight into the offscreen surface, within
    // the clip; false (nothing drawn) for a stretch left to SDL.
    bool copyToSurface(Texture2D* texture, const SDL_Rect& src, const PixelRect& r, const Color4B& color,
                       BlendMode blend);
    // Fills r with the colour in the offscreen surface, within the clip; true.
    bool fillSurface(const PixelRect& r, const Color4B& color, BlendMode blend);
    // Blends straight RGBA pixels (pitch bytes a row) over r into the offscreen surface, within
    // the clip; spans (one a row of r, or null) tell where the pixels are wholly clear or
    // opaque. from null: a fill of color. keep holds the pixels (fromTexture: its own data). The
    // blend waits in the pending list until drawPending.
    void blendPicture(Texture2D* keep, bool fromTexture, const std::uint8_t* from, int pitch, const PixelRect& r,
                      const Color4B& color, BlendMode blend, const SdlRowSpan* spans);
    // Blends the pending pictures and fills in order, leaving out each one that a later
    // opaque one wholly covers. Called before anything else draws into the surface (SDL's
    // draws, targets, the clear) or reads it, and before a kept copy is drawn anew.
    void drawPending();
    void setTextureState(SdlTextureHandle* handle, Texture2D* texture, BlendMode blend, const Color4B& mod);
    // Draws indices[0..5] as one rectangle when they make one (see above); false otherwise.
    bool drawAsRectangle(Texture2D* texture, bool plainTexture, const Vertex* vertices, const int* indices,
                         BlendMode blend);
    // Draws indices[0..5] into the offscreen surface when they make a turned (or mirrored)
    // quad of one colour whose picture is mapped evenly (see above); false otherwise.
    bool drawAsTurned(Texture2D* texture, bool plainTexture, const Vertex* vertices, const int* indices,
                      BlendMode blend);
    void addTriangle(Texture2D* texture, bool plainTexture, const Vertex* vertices, const int* indices,
                     BlendMode blend);

    SDL_Renderer* _renderer = nullptr;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    float _designWidth = 640;
    std::shared_ptr<Context> _context;
    std::vector<Rect> _clips;
    // Where drawing lands now, in pixels of the current output: the clip within the output
    // (or target); empty when everything is clipped away.
    PixelRect _drawable{0, 0, 0, 0};
    std::vector<TargetState> _targets;
    std::vector<PendingBlend> _pending;
    std::vector<PixelRect> _covers;
    bool _software = false;
    // The vertices of the current draw call in pixels.
    std::vector<float> _pixels;
    int _trianglesThisFrame = 0;
    int _callsThisFrame = 0;
    int _trianglesCounting = 0;
    int _callsCounting = 0;

    RefPtr<Texture2D> _white;
    // One row of a plain fill's colour.
    std::vector<std::uint8_t> _fillRow;

    // Pending batch.
    Texture2D* _batchTexture = nullptr;
    BlendMode _batchBlend = BlendMode::Alpha;
    std::vector<float> _batchXY;
    std::vector<std::uint32_t> _batchColor;
    std::vector<float> _batchUV;
};

} // namespace engine
