#include "Common/DataManager.h"

#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/render/Image.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scheduler/Scheduler.h"

#include <memory>
#include <vector>

namespace common {

namespace {

// Main thread: the decoded picture becomes the texture and frame kept under the address.
void keepUrlPicture(const std::string& url, engine::Image* image)
{
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image, url);
    if (!texture)
        return;
    const engine::Size size = texture->getContentSize();
    engine::SpriteFrame* frame =
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
    if (frame)
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, url);
}

// Main thread: the HTTP client delivers responses there. The body is decoded on a worker (a
// large picture takes a while) and the result handed back through the main thread's queue.
void cacheUrlPicture(const std::string& url, const engine::HttpResponse& response)
{
    if (!response.succeed || response.data.empty())
        return;
    auto body = std::make_shared<const std::vector<char>>(response.data);
    engine::WorkerThreads::start([url, body] {
        auto* image = new engine::Image;
        // A body that is no picture logs its line here and leaves the caches as they were.
        const bool ok = image->initWithImageData(reinterpret_cast<const std::uint8_t*>(body->data()), body->size());
        engine::Scheduler::getMain()->runOnMainThread([url, image, ok] {
            engine::RefPtr<engine::Image> held(image);
            image->release(); // the reference of `new`, now held
            if (ok)
                keepUrlPicture(url, image);
        });
    });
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
