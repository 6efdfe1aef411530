#include "engine/backend/SdlRenderer.h"

#include <SDL.h>

namespace engine {

struct SdlRenderer::Context {};
struct SdlRenderer::TargetState {};

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window*, float) { return nullptr; }
std::unique_ptr<SdlRenderer> SdlRenderer::createOffscreen(int, int, float) { return nullptr; }
SdlRenderer::~SdlRenderer() = default;
void SdlRenderer::beginFrame(const Color4B&) {}
void SdlRenderer::endFrame() {}
void SdlRenderer::drawTriangles(Texture2D*, const Vertex*, int, const int*, int, BlendMode) {}
void SdlRenderer::pushClip(const Rect&) {}
void SdlRenderer::popClip() {}
void SdlRenderer::beginTarget(Texture2D*, const Color4B&, bool) {}
void SdlRenderer::endTarget() {}
void SdlRenderer::setDesignWidth(float w) { _designWidth = w; }
Size SdlRenderer::getDesignSize() const { return Size(); }
int SdlRenderer::getOutputWidth() const { return 0; }
int SdlRenderer::getOutputHeight() const { return 0; }
Image* SdlRenderer::captureImage() { return nullptr; }
bool SdlRenderer::saveToFile(const std::string&) { return false; }
void SdlRenderer::flush() {}
void SdlRenderer::applyClip() {}
void* SdlRenderer::textureFor(Texture2D*) { return nullptr; }

} // namespace engine
