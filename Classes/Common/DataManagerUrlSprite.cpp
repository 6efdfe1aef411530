#include "Common/DataManager.h"

#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/scene/SpriteFrame.h"

namespace common {

namespace {

// Main thread: the HTTP client delivers responses there.
void cacheUrlPicture(const std::string& url, const engine::HttpResponse& response)
{
    if (!response.succeed || response.data.empty())
        return;
    engine::RefPtr<engine::Image> image(new engine::Image);
    image->release();
    // A body that is no picture logs its line here and leaves the caches as they were.
    if (!image->initWithImageData(reinterpret_cast<const std::uint8_t*>(response.data.data()), response.data.size()))
        return;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image.get(), url);
    if (!texture)
        return;
    const engine::Size size = texture->getContentSize();
    engine::SpriteFrame* frame =
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
    if (frame)
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, url);
}

} // namespace

engine::SpriteFrame* DataManager::getUrlSprite(const std::string& url)
{
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (frames->hasSpriteFrame(url))
        return frames->getSpriteFrameByName(url);
    if (url.empty() || url.find(".gif") != std::string::npos)
        return nullptr;

    engine::HttpRequest request;
    request.url = url;
    request.headers = {"Content-Type: image/png; charset=utf-8"};
    request.callback = [url](const engine::HttpResponse& response) { cacheUrlPicture(url, response); };
    engine::HttpClient::getInstance().send(std::move(request));
    return nullptr;
}

} // namespace common
