#pragma once

#include "Common/Typewriter/CCBTypewriter.h"
#include "Common/Typewriter/TypewriterLayer.h"
#include "Common/Typewriter/TypewriterNode.h"
#include "Common/Still/StillSprite.h"
#include "support/GameTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace scenariotest {

using engine::VariantMap;
using engine::VariantValue;
using engine::VariantVector;
using Typewriter::TypewriterLayer;

// Counts the ends the player reports.
struct Host : engine::Ref {
    void closed(engine::Ref*) { ++closes; }
    void allLoaded(engine::Ref* player)
    {
        ++allLoadEnds;
        if (auto* node = dynamic_cast<engine::Node*>(player))
            resultTag = node->getTag();
    }
    int closes = 0;
    int allLoadEnds = 0;
    int resultTag = -1;
};

// A colour map.
inline VariantMap rgb(int r, int g, int b)
{
    return VariantMap{{"r", r}, {"g", g}, {"b", b}};
}

// A figure dictionary of a line.
inline VariantMap figure(int position, int type, int start = 0, int end = 0, bool visible = true)
{
    return VariantMap{{"position", position}, {"characterType", type}, {"visibleFlag", visible},
                      {"actionStartType", start}, {"actionEndType", end}};
}

// A script of these lines ("1" to "n"), opening with `startViewAnime`.
inline VariantMap script(const std::vector<VariantMap>& lines, int startViewAnime = 14)
{
    VariantMap serif;
    for (std::size_t i = 0; i < lines.size(); ++i)
        serif[std::to_string(i + 1)] = lines[i];
    return VariantMap{{"startViewAnime", startViewAnime},
                      {"startFadeColor", rgb(0, 0, 0)},
                      {"startBgImage", "ccbResources/TextBox/bg/bg_sea.png"},
                      {"startFilterImage", "ccbResources/TextBox/filter/filter_none.png"},
                      {"endFadeColor", rgb(255, 255, 255)},
                      {"serifDic", serif}};
}

inline VariantMap line(const std::string& serif, VariantMap more = {})
{
    more["serif"] = serif;
    return more;
}

// The scenario player in a running scene of its own, on the game's assets, with a store, the
// recording audio engine and the whole art table. Time moves only by frame().
class ScenarioTest : public ::testing::Test {
protected:
    // The holder's reference is the only one.
    ScenarioTest() { host->release(); }
    void SetUp() override
    {
        engine::AudioEngine::install(audio);
        auto* director = engine::Director::getInstance();
        director->reset();
        if (drawn) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            renderer = engine::SdlRenderer::createOffscreen(640, 1136, 640);
            ASSERT_NE(renderer, nullptr);
            director->setRenderer(renderer.get());
            director->setClearColor(engine::Color4B(0, 0, 0, 255));
        }
        scene = engine::Scene::create();
        container = engine::Layer::create();
        scene->addChild(container);
        director->runWithScene(scene);
        frame(0);
        art = engine::FileUtils::getInstance().getVariantMapFromFile("GameText/CharaIllustType.plist");
    }
    void TearDown() override
    {
        player = nullptr;
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance().clear();
        engine::NotificationCenter::getInstance().reset();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::AudioEngine::install(nullptr);
        renderer.reset();
    }

    // One frame of `seconds`.
    void frame(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }
    // Frames of 1/60 s for that long.
    void run(double seconds)
    {
        const int frames = int(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i)
            frame(1.0f / 60);
    }

    // Opens the player on the script and lets it come on screen.
    TypewriterLayer* open(const VariantMap& s, bool withHandler = false)
    {
        auto* made = TypewriterLayer::create(host.get(), art, s, true);
        EXPECT_NE(made, nullptr);
        if (!made)
            return nullptr;
        made->setCallBackHandlerClose(host.get(), &Host::closed);
        if (withHandler)
            made->setTextAllLoadEndHandler(CallBackHandler(host.get(), &Host::allLoaded));
        player = engine::RefPtr<TypewriterLayer>(made);
        container->addChild(made);
        frame(0);
        return made;
    }

    bool onScreen() const { return player && player->getParent() != nullptr; }

    // A touch at a point of the window.
    static void touch(const engine::Vec2& at)
    {
        engine::EventDispatcher::getMain()->handleTouchesBegin({1}, {at});
        engine::EventDispatcher::getMain()->handleTouchesEnd({1}, {at});
    }
    engine::Node* item(int tag) const
    {
        if (!player || !player->getLayout())
            return nullptr;
        std::vector<engine::Node*> todo{player->getLayout()};
        while (!todo.empty()) {
            engine::Node* n = todo.back();
            todo.pop_back();
            if (dynamic_cast<engine::MenuItem*>(n) && n->getTag() == tag)
                return n;
            for (engine::Node* c : n->getChildren())
                todo.push_back(c);
        }
        return nullptr;
    }
    void tapItem(int tag)
    {
        engine::Node* it = item(tag);
        ASSERT_NE(it, nullptr);
        const engine::Size size = it->getContentSize();
        touch(it->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }
    // The text area, the skip button, and a tap above the box.
    void tapText() { tapItem(2); }
    void tapSkip() { tapItem(1); }
    void tapScene() { touch(engine::Vec2(320, 900)); }

    // Taps the text area every `every` seconds until the player has gone or `limit` seconds
    // passed; the seconds it took.
    double playThrough(double every = 0.5, double limit = 300)
    {
        double t = 0;
        while (onScreen() && t < limit) {
            run(every);
            t += every;
            tapText();
        }
        return t;
    }

    std::string typedText() const
    {
        auto* node = player ? player->getTypewriter() : nullptr;
        return node && node->getLabel() ? node->getLabel()->getString() : "";
    }

    std::vector<std::string> audioCalls(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& c : audio->calls())
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c);
        return out;
    }

    // Set by a test class's constructor: frames are drawn into a 640 x 1136 picture.
    bool drawn = false;
    std::unique_ptr<engine::SdlRenderer> renderer;
    gametest::ScopedStore store;
    gametest::ScopedResourceRoot resources{TEST_RESOURCES_DIR "/"};
    std::shared_ptr<engine::RecordingAudioEngine> audio = std::make_shared<engine::RecordingAudioEngine>();
    engine::RefPtr<Host> host{new Host};
    engine::Scene* scene = nullptr;
    engine::Layer* container = nullptr;
    VariantMap art;
    engine::RefPtr<TypewriterLayer> player;
};

} // namespace scenariotest
