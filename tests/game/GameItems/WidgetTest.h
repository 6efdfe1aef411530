#pragma once

#include "Common/GameManager.h"
#include "support/GameTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gametest {

// Counts the notifications a widget posts and keeps the tag and name of each sender.
class PostRecorder {
public:
    struct Post {
        std::string name;
        int tag;
        std::string senderName;
    };

    explicit PostRecorder(std::vector<std::string> names) : _names(std::move(names))
    {
        for (const std::string& name : _names)
            engine::NotificationCenter::getInstance().addObserver(this, name, [this, name](engine::Ref* object) {
                auto* node = dynamic_cast<engine::Node*>(object);
                posts.push_back({name, node ? node->getTag() : -1, node ? node->getName() : std::string()});
            });
    }
    ~PostRecorder() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    PostRecorder(const PostRecorder&) = delete;
    PostRecorder& operator=(const PostRecorder&) = delete;

    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const Post& p : posts)
            out.push_back(p.name);
        return out;
    }
    std::size_t count(const std::string& name) const
    {
        std::size_t n = 0;
        for (const Post& p : posts)
            n += p.name == name;
        return n;
    }

    std::vector<Post> posts;

private:
    std::vector<std::string> _names;
};

// A running scene with a layer for the widget, the game's assets, a fresh store, a manual
// clock, a recording audio engine and the home screen as the current view.
class WidgetTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStart = 1767225600;

    void SetUp() override
    {
        engine::AudioEngine::install(audio);
        auto* director = engine::Director::getInstance();
        director->reset();
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        director->runWithScene(scene);
        frame(0);
        common::GameManager::getInstance()->setNowViewType(1);
        audio->clearCalls();
    }
    void TearDown() override
    {
        layer->removeAllChildren();
        settle();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance().clear();
        engine::NotificationCenter::getInstance().reset();
        common::GameManager::getInstance()->resetAllActionList();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::AudioEngine::install(nullptr);
    }

    static void frame(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }
    // Moves the clock on by whole seconds, one frame per second, as the game would run.
    void runSeconds(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock->advance(1);
            frame(1.0f);
        }
    }

    // A tap in the middle of the button, as the player would make it.
    static void tap(engine::Node* button)
    {
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        tapAt(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    static void tapAt(const engine::Vec2& at)
    {
        engine::EventDispatcher::getMain()->handleTouchesBegin({1}, {at});
        engine::EventDispatcher::getMain()->handleTouchesEnd({1}, {at});
    }

    // The effects played since the last clear, by file.
    std::vector<std::string> effects() const
    {
        std::vector<std::string> out;
        for (const std::string& call : audio->calls())
            if (call.rfind("playEffect ", 0) == 0)
                out.push_back(call.substr(11, call.find(' ', 11) - 11));
        return out;
    }

    engine::ScopedManualClock clock{kStart};
    ScopedStore store;
    ScopedResourceRoot resources{TEST_RESOURCES_DIR "/"};
    std::shared_ptr<engine::RecordingAudioEngine> audio = std::make_shared<engine::RecordingAudioEngine>();
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
};

} // namespace gametest
