#include "engine/scene/RenderTexture.h"

#include "engine/render/Image.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height)
{
    auto* r = new RenderTexture();
    if (!r->initWithSize(width, height)) {
        r->release();
        return nullptr;
    }
    r->autorelease();
    return r;
}
bool RenderTexture::initWithSize(int width, int height)
{
    if (!Node::init())
        return false;
    _texture = Texture2D::createEmpty(width, height);
    return bool(_texture);
}
RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;
void RenderTexture::begin() {}
void RenderTexture::beginWithClear(float, float, float, float) {}
void RenderTexture::drawNode(Node*) {}
void RenderTexture::end() {}
void RenderTexture::clear(float, float, float, float) {}
int RenderTexture::getPixelsWide() const { return _texture ? _texture->getPixelsWide() : 0; }
int RenderTexture::getPixelsHigh() const { return _texture ? _texture->getPixelsHigh() : 0; }
Image* RenderTexture::newImage() const { return nullptr; }
bool RenderTexture::saveToFile(const std::string&) const { return false; }
std::string RenderTexture::describe() const { return Node::describe(); }

} // namespace engine
