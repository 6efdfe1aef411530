/*
 * Gives UI tests a running scene, synthetic touches and picture frames of chosen sizes. The touch
 * helpers send one touch each straight to the main event dispatcher, so a test plays a gesture as
 * down, move, then up or cancel, with the same id throughout. The fixture adds its scene on top of
 * the base fixture's set-up and remembers each frame name it registers, so that tear-down can take
 * those names out of the shared cache.
 */
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"

#include "engine/scene/EngineFixture.h"

#include <string>
#include <vector>

namespace uitest {

inline engine::EventDispatcher* dispatcher()
{
    return engine::EventDispatcher::getMain();
}

// Touch phases by id, in world design points.
inline void down(float x, float y, int id = 1)
{
    dispatcher()->handleTouchesBegin({id}, {engine::Vec2(x, y)});
}
inline void move(float x, float y, int id = 1)
{
    dispatcher()->handleTouchesMove({id}, {engine::Vec2(x, y)});
}
inline void up(float x, float y, int id = 1)
{
    dispatcher()->handleTouchesEnd({id}, {engine::Vec2(x, y)});
}
inline void cancel(float x, float y, int id = 1)
{
    dispatcher()->handleTouchesCancel({id}, {engine::Vec2(x, y)});
}

// A running scene to put controls in, and picture frames of known sizes in the sprite-frame
// cache.
class UiFixture : public scenetest::EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
    }

    void TearDown() override
    {
        // A test may end in mid-gesture, and the dispatcher is shared, so touches 1 and 2 are
        // cancelled here. A test that uses other ids has to end them itself.
        dispatcher()->handleTouchesCancel({1, 2}, {{}, {}});
        auto* cache = engine::SpriteFrameCache::getInstance();
        for (const std::string& name : _frames)
            cache->removeSpriteFrameByName(name);
        EngineFixture::TearDown();
    }

    // A plain-coloured frame of that size under that name.
    engine::SpriteFrame* frame(const std::string& name, int width, int height)
    {
        // Four bytes per pixel, all 255: an 8 x 4 frame takes 128 bytes.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
        engine::Texture2D* texture = engine::Texture2D::createWithData(std::move(pixels), width, height);
        // The rect covers the whole texture, so the frame is exactly width x height.
        engine::SpriteFrame* f =
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, float(width), float(height)));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(f, name);
        _frames.push_back(name);
        return f;
    }

    engine::Scene* scene = nullptr;

private:
    std::vector<std::string> _frames;
};

} // namespace uitest
