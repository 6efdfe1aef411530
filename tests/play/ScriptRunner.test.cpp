/*
 * Checks the script runner's commands on a bare scene, both what they do and the words they fail
 * with. run() hands script lines to the runner, coloured squares write the touches they hear into
 * one shared list, and the tests compare that list, the store, the clock or the failure message.
 * Header lines such as start-time and store-set are accepted only until the scene starts, and the
 * first line of another kind starts it. Tests that need a running scene therefore run a step
 * first.
 */
#include "ScriptRunner.h"
#include "support/ScreenTest.h"

#include "engine/backend/SdlRenderer.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Image.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/HitTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::Color4B;
using engine::LayerColor;
using engine::Vec2;

// The kit on a scene of its own: the runner's start runs it instead of the game.
class ScriptRunnerTest : public gametest::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        scene = engine::Scene::create();
        // This does not start the scene yet: isStarted() stays false until a line that is not a
        // header runs, so a test can still fill the scene or seed the store.
        startOnScene(scene.get());
    }

    // A coloured square that records what its touch listener hears; it claims touches inside
    // itself (or every touch with `everywhere`) and swallows them when told to.
    LayerColor* square(const std::string& name, float x, float y, float size, engine::Node* parent,
                       bool swallow = true, bool everywhere = false)
    {
        LayerColor* layer = LayerColor::create(Color4B(200, 40, 40, 255), size, size);
        layer->setName(name);
        layer->setPosition(Vec2(x, y));
        parent->addChild(layer);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name is captured by value, because the listener outlives this call and its string
        // argument.
        listener->onTouchBegan = [this, layer, name, everywhere](engine::Touch* touch, engine::Event*) {
            // Returning false leaves the touch unclaimed, and nothing is written for it.
            if (!everywhere && !engine::HitTest::isTouchableAt(layer, touch->getLocation()))
                return false;
            heard.push_back(name + " began");
            return true;
        };
        listener->onTouchEnded = [this, name](engine::Touch*, engine::Event*) { heard.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](engine::Touch*, engine::Event*) {
            heard.push_back(name + " cancelled");
        };
        // The priority follows the drawing order: a square added later lies above its siblings and
        // hears the touch before them.
        engine::EventDispatcher::getMain()->addEventListenerWithSceneGraphPriority(listener, layer);
        return layer;
    }

    engine::RefPtr<engine::Scene> scene;
    // Shared by all squares of a test, so its order also shows which listener was reached first.
    std::vector<std::string> heard;
};

TEST_F(ScriptRunnerTest, ATapReachesTheNodeAndItsParentsListener)
{
    LayerColor* panel = square("panel", 0, 0, 600, scene.get());
    square("button", 100, 100, 100, panel);
    ASSERT_TRUE(run("tap button"));
    // The panel lies under the same point but hears nothing, since the button swallows the touch.
    EXPECT_EQ(heard, (std::vector<std::string>{"button began", "button ended"}));
    heard.clear();
    // A plain node inside the panel: the panel's own listener takes the touch.
    auto* icon = engine::Node::create();
    // The icon has no listener of its own. The tap is still accepted, because the node that takes
    // the touch is its parent and not something covering it.
    icon->setName("icon");
    icon->setContentSize(engine::Size(20, 20));
    icon->setPosition(Vec2(400, 400));
    panel->addChild(icon);
    ASSERT_TRUE(run("tap icon"));
    EXPECT_EQ(heard, (std::vector<std::string>{"panel began", "panel ended"}));
}

TEST_F(ScriptRunnerTest, ATapOnANodeCoveredByASwallowingNodeAboveIsRefusedAndCancelled)
{
    square("button", 100, 100, 100, scene.get());
    // Added after the button, so it lies above it, and it claims touches anywhere.
    square("popup", 0, 0, 640, scene.get(), true, true);
    const auto result = run("tap button");
    ASSERT_FALSE(result);
    // The point is the button's centre: 100 + 100 / 2 = 150 on both axes.
    EXPECT_NE(std::string(result.message()).find("tap: button at 150,150 is covered by LayerColor name=popup, which takes "
                                                 "the touch first"),
              std::string::npos)
        << result.message();
    // The runner finds out who takes the touch by sending it. On a refusal it cancels the touch
    // instead of ending it, so the popup does not take it for a completed tap.
    EXPECT_EQ(heard, (std::vector<std::string>{"popup began", "popup cancelled"}));
    // A touch left active here would carry over into the next command.
    EXPECT_EQ(engine::EventDispatcher::getMain()->getActiveTouchCount(), 0u);
}

TEST_F(ScriptRunnerTest, NodesThatDoNotTakeTheTouchFirstDoNotCoverATap)
{
    // Below the button (drawn first) a swallowing background; above it a full-screen observer
    // that claims every touch without swallowing.
    square("background", 0, 0, 640, scene.get(), true, true);
    square("button", 100, 100, 100, scene.get());
    square("observer", 0, 0, 640, scene.get(), false, true);
    ASSERT_TRUE(run("tap button"));
    // The observer hears the touch first but lets it pass. The button then swallows it, so the
    // background below stays silent.
    EXPECT_EQ(heard, (std::vector<std::string>{"observer began", "button began", "observer ended", "button ended"}));
}

TEST_F(ScriptRunnerTest, ATapOnANodeClippedAwayOrOffTheScreenIsRefused)
{
    // The stencil is a square of 100 by 100, so a row at 300,300 lies wholly outside it and one at
    // 10,10 inside.
    auto* clip = engine::ClippingNode::create(LayerColor::create(Color4B::WHITE, 100, 100));
    clip->setName("list");
    scene->addChild(clip);
    square("hiddenRow", 300, 300, 50, clip);
    square("shownRow", 10, 10, 50, clip);
    LayerColor* view = square("view", 0, 600, 100, scene.get(), false);
    view->setClippingToBounds(true);
    // The row sits at 200 inside a view that is 100 high and starts at 600. Its centre is at 600 +
    // 200 + 25 = 825, above the view's top edge at 700.
    square("scrolledRow", 0, 200, 50, view);
    // The centre is at 700 + 25 = 725, beyond the right edge of a screen 640 wide.
    square("away", 700, 100, 50, scene.get());

    struct Case {
        const char* target;
        const char* message;
    };
    for (const Case& c : {Case{"hiddenRow", "tap: hiddenRow at 325,325 is clipped away by ClippingNode name=list"},
                          Case{"scrolledRow", "tap: scrolledRow at 25,825 is clipped away by LayerColor name=view"},
                          Case{"away", "tap: away at 725,125 is off the screen"}}) {
        const auto result = run(std::string("tap ") + c.target);
        ASSERT_FALSE(result) << c.target;
        EXPECT_NE(std::string(result.message()).find(c.message), std::string::npos) << result.message();
    }
    // Unlike a covered node, a clipped or off-screen one is refused before any touch is sent.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(run("tap shownRow"));
}

TEST_F(ScriptRunnerTest, TextsStoreAndPresenceAreChecked)
{
    auto* title = engine::Label::createWithBMFont("fonts/myFontCommon.fnt", "今日のお知らせ 3件");
    ASSERT_NE(title, nullptr);
    title->setName("title");
    scene->addChild(title);
    auto* faded = engine::Label::createWithBMFont("fonts/myFontCommon.fnt", "faded");
    ASSERT_NE(faded, nullptr);
    // Fully transparent and invisible are two separate ways of not being shown; the table below
    // tries a label of each kind.
    faded->setOpacity(0);
    scene->addChild(faded);
    auto* hidden = engine::Label::createWithBMFont("fonts/myFontCommon.fnt", "hidden");
    ASSERT_NE(hidden, nullptr);
    hidden->setName("hidden");
    hidden->setVisible(false);
    scene->addChild(hidden);
    // Starts the scene. The table needs that, since some of its lines must fail for coming after
    // the start.
    ASSERT_TRUE(run("step 1"));
    // Written straight to the store, because store-set is refused once the scene runs.
    engine::KeyValueStore::getInstance().setIntegerForKey("count", 12);
    engine::KeyValueStore::getInstance().setStringForKey("player name", "Ann Lee");

    struct Case {
        const char* line;
        const char* failure; // null: passes
    };
    // expect-text accepts a part of a label's text, and expect-gone passes for a hidden node as
    // well as for a name that does not exist. A key with a space needs quotes, while the value
    // runs to the end of the line without them.
    const Case cases[] = {
        {"expect-text 3件", nullptr},
        {"expect-text 今日のお知らせ 3件", nullptr},
        {"expect-text faded", "expect-text: no shown label has \"faded\""},
        {"expect-text hidden", "expect-text: no shown label has \"hidden\""},
        {"expect-text", "expect-text: takes TEXT"},
        {"expect-gone hidden", nullptr},
        {"expect-gone nothing_here", nullptr},
        {"expect-gone title", "expect-gone: title is shown"},
        {"expect-store count 12", nullptr},
        {"expect-store \"player name\" Ann Lee", nullptr},
        {"expect-store count 13", "expect-store: \"count\" is 12, not 13"},
        {"expect-store absent 1", "expect-store: no stored \"absent\""},
        {"expect-store count", "expect-store: takes KEY VALUE"},
        {"store-set count int 1", "store-set: only before the game starts"},
        {"start-time 0", "start-time: only before the game starts"},
        {"seed -1", "seed: takes N"},
        {"wait-for title", nullptr},
        {"wait-for hidden 0.5", "wait-for: hidden is not shown within 0.5 s"},
        {"wait-for", "wait-for: takes TARGET [SECONDS]"},
    };
    for (const Case& c : cases) {
        const auto result = run(c.line);
        if (!c.failure) {
            EXPECT_TRUE(result) << c.line;
        } else {
            ASSERT_FALSE(result) << c.line;
            // Looks for the words anywhere in the message, so text around them does not matter.
            EXPECT_NE(std::string(result.message()).find(c.failure), std::string::npos)
                << c.line << ": " << result.message();
        }
    }
}

TEST_F(ScriptRunnerTest, WaitForRunsFramesOnTheClockUntilTheNodeShows)
{
    auto* later = engine::Node::create();
    later->setName("later");
    later->setVisible(false);
    scene->addChild(later);
    ASSERT_TRUE(run("step 1"));
    later->scheduleOnce([later](float) { later->setVisible(true); }, 3.0f, "show");
    // Read after the scheduling, so that the difference covers the wait alone: the 3 seconds of
    // the delay.
    const std::int64_t start = clock().now();
    ASSERT_TRUE(waitFor("later"));
    EXPECT_EQ(clock().now() - start, 3);
}

TEST_F(ScriptRunnerTest, TheHeaderSetsTheStartAndTheStore)
{
    // The comment line and these commands leave the scene unstarted, and the string value keeps
    // its space without quotes.
    ASSERT_TRUE(run("# a header\nstart-time 1800000000\nutc-offset 3600\nstore-set n int -4\nstore-set b bool true\n"
                    "store-set f float 0.5\nstore-set s string two words"));
    EXPECT_FALSE(isStarted());
    EXPECT_EQ(storeInt("n"), -4);
    EXPECT_TRUE(engine::KeyValueStore::getInstance().getBoolForKey("b"));
    EXPECT_FLOAT_EQ(engine::KeyValueStore::getInstance().getFloatForKey("f"), 0.5f);
    EXPECT_EQ(storeString("s"), "two words");
    EXPECT_EQ(clock().now(), 1800000000);
    EXPECT_EQ(clock().utcOffset(), 3600);
    // In turn: a value that is no number, an unknown type, a word that is no bool, a missing
    // value, a quote left open, and a number above 2147483647, the largest a 32-bit int holds.
    for (const char* bad : {"store-set n int x", "store-set n long 1", "store-set n bool yes", "store-set n",
                            "store-set \"open int 1", "store-set n int 3000000000"}) {
        const auto result = run(bad);
        ASSERT_FALSE(result) << bad;
        EXPECT_NE(std::string(result.message()).find("store-set: takes KEY"), std::string::npos) << result.message();
    }
    // The first line that is no header starts the scene, and it also shows that the refused lines
    // left the stored -4 alone.
    ASSERT_TRUE(run("expect-store n -4"));
    EXPECT_TRUE(isStarted());
    EXPECT_FALSE(run("store-set n int 1"));
}

TEST_F(ScriptRunnerTest, TheSameSeedGivesTheSameDrawsFromEverySource)
{
    // Nine values: four from each of the two generators, taken in turn, and last the seed that a
    // new particle system was given.
    auto draws = [] {
        std::vector<std::uint64_t> out;
        for (int i = 0; i < 4; ++i) {
            out.push_back(engine::Random::arc4random());
            out.push_back(static_cast<std::uint64_t>(engine::Random::lrand48()));
        }
        engine::RefPtr<engine::ParticleSystemQuad> particles(engine::ParticleSystemQuad::create());
        out.push_back(particles->getRandomSeed());
        return out;
    };
    ASSERT_TRUE(run("seed 42"));
    const auto first = draws();
    ASSERT_TRUE(run("seed 42"));
    EXPECT_EQ(draws(), first);
    ASSERT_TRUE(run("seed 43"));
    const auto other = draws();
    EXPECT_NE(other, first);
    // The last draw is the particle system's seed, which is the script's number itself.
    EXPECT_EQ(other.back(), 43u);

    // Particle systems already on the screen start again from the seed.
    engine::ParticleSystemQuad* shown = engine::ParticleSystemQuad::create();
    scene->addChild(shown);
    // The step comes first, so that the system is already on the running scene when the seed
    // changes.
    ASSERT_TRUE(run("step 1\nseed 9"));
    EXPECT_EQ(shown->getRandomSeed(), 9u);
}

TEST_F(ScriptRunnerTest, FramesDoNotDrawButAScreenshotDoes)
{
    scene->addChild(LayerColor::create(Color4B(10, 200, 30, 255), 640, 1136));
    ASSERT_TRUE(run("run 2"));
    EXPECT_FALSE(engine::Director::getInstance()->isFrameDrawing());
    engine::RefPtr<engine::Image> before(renderer().captureImage());
    ASSERT_NE(before.get(), nullptr);
    // Byte 1 is the green of the first pixel. The layer would make it 200, so another value shows
    // that two seconds of frames drew nothing.
    EXPECT_NE(before->getData()[1], 200);
    const std::string file = (dataFolder() / "shot.png").string();
    ASSERT_TRUE(run("screenshot " + file));
    engine::RefPtr<engine::Image> after(new engine::Image);
    // The new image starts with one reference and the RefPtr adds its own. Dropping the first
    // leaves the RefPtr as sole owner; without this the image would never be freed.
    after->release();
    ASSERT_TRUE(after->initWithImageFile(file));
    EXPECT_EQ(after->getData()[0], 10);
    EXPECT_EQ(after->getData()[1], 200);
}

TEST_F(ScriptRunnerTest, TheScreenMatchesItsExpectedPicture)
{
    // Fixed colours and positions and nothing that moves, so the picture comes out the same in
    // each run.
    scene->addChild(LayerColor::create(Color4B(251, 227, 232, 255), 640, 1136));
    square("button", 220, 500, 200, scene.get());
    auto* title = engine::Label::createWithBMFont("fonts/myFontCommon.fnt", "确认");
    ASSERT_NE(title, nullptr);
    title->setPosition(Vec2(320, 800));
    scene->addChild(title);
    ASSERT_TRUE(run("run 1"));
    expectScreenshot("kit_sample");
}

// Uses no fixture, because it needs a runner of its own that it can destroy in the middle of the
// test.
TEST(ScriptRunnerDrawing, TheRunnerRestoresFrameDrawingWhenItGoes)
{
    auto renderer = engine::SdlRenderer::createOffscreen(64, 64);
    ASSERT_NE(renderer, nullptr);
    engine::ManualClock clock;
    {
        // The inner block ends the runner's life before the last check. Frame drawing is a setting
        // of the shared director, so if it stayed off, whatever runs next in the process would not
        // be drawn.
        ScriptRunner runner(clock, *renderer);
        EXPECT_FALSE(engine::Director::getInstance()->isFrameDrawing());
    }
    EXPECT_TRUE(engine::Director::getInstance()->isFrameDrawing());
}

} // namespace
