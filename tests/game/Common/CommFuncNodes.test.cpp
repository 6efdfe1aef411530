/*
 * Checks the CommFunc helpers that make or change scene nodes: font labels, sprite pictures,
 * cascading opacity, randomly chosen app buttons and smoke. The fixture loads a sprite sheet from
 * its own resource root, and tear-down removes those frames and empties the autorelease pool. The
 * time on the manual clock seeds the choice of apps, so tests pick a sequence by setting the
 * clock. One group repeats the draws itself and compares the tags in child order.
 */
#include "Common/CommFunc.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSmoke.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Scale9Sprite.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using common::CommFunc;

class CommFuncNodesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::setEcho(false);
        // Members are constructed before SetUp runs, so the resource root is already in place for
        // this lookup. If the sheet fails to load, the test body is skipped.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    }
    void TearDown() override
    {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("sheet.plist");
        // Releases what the factories left in the pool while the test's resource root and clock
        // still exist.
        engine::AutoreleasePool::getInstance().clear();
        engine::Log::setEcho(true);
    }

    gametest::ScopedResourceRoot root{TEST_FIXTURES_DIR "/state/nodes"};
    engine::ScopedManualClock clock;
};

TEST_F(CommFuncNodesTest, FontLabelsAreScaledFromSize40)
{
    for (int size : {18, 20, 24, 40}) {
        engine::Label* label = CommFunc::createWithFont("AB A", "fonts/tiny.fnt", size);
        ASSERT_NE(label, nullptr);
        // Size 18, for instance, gives a scale of 0.45.
        EXPECT_FLOAT_EQ(label->getScaleX(), size / 40.0f);
        EXPECT_FLOAT_EQ(label->getScaleY(), size / 40.0f);
        EXPECT_EQ(label->getString(), "AB A");
        EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
        EXPECT_FLOAT_EQ(label->getMaxLineWidth(), 0.0f);
    }
    // A missing font file gives a null pointer, not an empty label, so callers must be ready for
    // that.
    EXPECT_EQ(CommFunc::createWithFont("A", "fonts/missing.fnt", 20), nullptr);
}

TEST_F(CommFuncNodesTest, PictureFromTheFrameCache)
{
    engine::RefPtr<engine::Sprite> sprite(engine::Sprite::create("picture.png"));
    // Hidden first, so that the last check proves changeImage shows the sprite again.
    sprite->setVisible(false);
    // The last argument chooses the source: true looks the name up among the cached sprite frames,
    // false loads it as a file.
    CommFunc::changeImage(sprite.get(), "icons/02.png", true);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("icons/02.png");
    EXPECT_EQ(sprite->getTexture(), frame->getTexture());
    EXPECT_EQ(sprite->getTextureRect().origin.x, 16);
    EXPECT_EQ(sprite->getTextureRect().size.width, 16);
    EXPECT_TRUE(sprite->isVisible());
}

TEST_F(CommFuncNodesTest, PictureFromAFile)
{
    // Starting from a sheet frame shows that the texture rect is replaced along with the texture:
    // it must grow to the file's full 20 x 10.
    engine::RefPtr<engine::Sprite> sprite(engine::Sprite::createWithSpriteFrameName("help_a.png"));
    sprite->setVisible(false);
    CommFunc::changeImage(sprite.get(), "picture.png", false);
    // Compares pointers, so the helper has to use the shared texture from the cache and not load a
    // second one.
    EXPECT_EQ(sprite->getTexture(), engine::TextureCache::getInstance()->addImage("picture.png"));
    EXPECT_EQ(sprite->getTextureRect().origin.x, 0);
    EXPECT_EQ(sprite->getTextureRect().size.width, 20);
    EXPECT_EQ(sprite->getTextureRect().size.height, 10);
    EXPECT_TRUE(sprite->isVisible());
}

// When the name is empty or unknown, neither texture nor visibility changes, whichever source is
// asked. A hidden sprite therefore stays hidden.
TEST_F(CommFuncNodesTest, EmptyOrMissingPictureLeavesTheSprite)
{
    engine::RefPtr<engine::Sprite> sprite(engine::Sprite::create("picture.png"));
    sprite->setVisible(false);
    engine::Texture2D* texture = sprite->getTexture();
    for (const auto& [name, cache] : std::vector<std::pair<std::string, bool>>{
             {"", true}, {"", false}, {"icons/99.png", true}, {"missing.png", false}}) {
        CommFunc::changeImage(sprite.get(), name, cache);
        EXPECT_EQ(sprite->getTexture(), texture) << name;
        EXPECT_FALSE(sprite->isVisible()) << name;
    }
}

TEST_F(CommFuncNodesTest, CascadingOpacityReachesEveryDescendant)
{
    engine::RefPtr<engine::Node> root(engine::Node::create());
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    engine::Node* sibling = engine::Node::create();
    root->addChild(child);
    root->addChild(sibling);
    // Two levels below the root, this node would be missed by a loop over direct children only.
    child->addChild(grandchild);
    CommFunc::setCascadeOpacity(root.get());
    for (engine::Node* node : {root.get(), child, grandchild, sibling})
        EXPECT_TRUE(node->isCascadeOpacityEnabled());
}

TEST_F(CommFuncNodesTest, RandomAppsAreDistinctAndLeaveOutTheTakenOnes)
{
    for (std::int64_t seed : {1, 2, 3, 1000, 123456}) {
        clock->set(seed);
        engine::RefPtr<engine::Node> node(engine::Node::create());
        for (int i = 0; i < 2; ++i)
            node->addChild(engine::ControlButton::create());
        CommFunc::setRandomApp(node.get(), 2);
        std::set<int> tags;
        for (engine::Node* child : node->getChildren()) {
            tags.insert(child->getTag());
            // The cast is valid because the loop above added only ControlButtons.
            auto* button = static_cast<engine::ControlButton*>(child);
            EXPECT_NE(button->getBackgroundSpriteForState(engine::Control::State::NORMAL), nullptr);
            EXPECT_NE(button->getBackgroundSpriteForState(engine::Control::State::HIGHLIGHTED), nullptr);
        }
        // Of apps 1 to 3, number 2 is taken, so two buttons must share out 1 and 3 in either
        // order. A repeated tag would leave the set with one element.
        EXPECT_EQ(tags, (std::set<int>{1, 3})) << "seed " << seed;
    }
}

// Seeded with the time, five draws thrown away, then x = int(N u + 1) per child in child order,
// drawn again while x is taken; draws of other threads never fall into that sequence.
class RandomAppDrawsTest : public CommFuncNodesTest {
protected:
    static constexpr int kApps = 3;

    static std::vector<int> expectedTags(std::int64_t seed)
    {
        engine::Random::srand48(static_cast<long>(seed));
        for (int i = 0; i < 5; ++i)
            engine::Random::lrand48();
        // Starts with the app that drawnTags passes as taken.
        std::vector<int> taken{2};
        std::vector<int> tags;
        for (int child = 0; child < 2; ++child) {
            int x = 0;
            do {
                // Multiplying by 2 to the power -31 scales the draw to a fraction. A u of 0.5
                // gives 2.5, cut to 2, which is taken and drawn again; 0.7 gives 3.1, so 3. The
                // arithmetic stays in float because a different precision could cut to another
                // number near a boundary.
                const float u = static_cast<float>(engine::Random::lrand48()) * (1.0f / 2147483648.0f);
                x = static_cast<int>(kApps * u + 1.0f);
            } while (std::find(taken.begin(), taken.end(), x) != taken.end());
            // Marks the app as used, so the second child cannot get it too.
            taken.push_back(x);
            tags.push_back(x);
        }
        return tags;
    }

    std::vector<int> drawnTags(std::int64_t seed)
    {
        clock->set(seed);
        engine::RefPtr<engine::Node> node(engine::Node::create());
        for (int i = 0; i < 2; ++i)
            node->addChild(engine::ControlButton::create());
        CommFunc::setRandomApp(node.get(), 2);
        std::vector<int> tags;
        for (engine::Node* child : node->getChildren())
            tags.push_back(child->getTag());
        return tags;
    }
};

TEST_F(RandomAppDrawsTest, FollowTheTimeSeededDraws)
{
    // Both functions start again from the seed, so it does not matter which side is evaluated
    // first.
    for (std::int64_t seed : {5, 77, 901, 4242, 31337, 86400, 1709812800, 1767225600})
        EXPECT_EQ(drawnTags(seed), expectedTags(seed)) << "seed " << seed;
}

TEST_F(RandomAppDrawsTest, OtherThreadsDrawingMeanwhileChangeNothing)
{
    std::vector<std::vector<int>> expected;
    // Worked out before the other thread starts, because expectedTags draws from the same plain
    // lrand48 and would be disturbed by it.
    for (std::int64_t seed = 1; seed <= 200; ++seed)
        expected.push_back(expectedTags(seed));
    std::atomic<bool> done{false};
    std::thread other([&] {
        while (!done)
            engine::Random::lrand48();
    });
    int differing = 0;
    // Mismatches are counted instead of asserted: leaving the test before the join would destroy a
    // running thread, which ends the program. Seeds start at 1, hence the index seed - 1.
    for (std::int64_t seed = 1; seed <= 200; ++seed)
        differing += drawnTags(seed) != expected[static_cast<std::size_t>(seed - 1)] ? 1 : 0;
    // Must come before the join, which would otherwise wait forever.
    done = true;
    other.join();
    EXPECT_EQ(differing, 0);
}

// More buttons than free apps: the free ones are handed out and the call returns.
TEST_F(CommFuncNodesTest, RandomAppsStopWhenNoneIsLeft)
{
    engine::RefPtr<engine::Node> node(engine::Node::create());
    for (int i = 0; i < 4; ++i) {
        engine::Node* button = engine::ControlButton::create();
        // A tag that no app has, so buttons left without an app can be recognised.
        button->setTag(-7);
        node->addChild(button);
    }
    engine::LogCapture log;
    CommFunc::setRandomApp(node.get(), std::vector<int>{1});
    std::multiset<int> tags;
    for (engine::Node* child : node->getChildren())
        tags.insert(child->getTag());
    // With app 1 taken, only 2 and 3 are free for four buttons, so two keep -7. A multiset is used
    // because it counts both of those.
    EXPECT_EQ(tags, (std::multiset<int>{-7, -7, 2, 3}));
    EXPECT_TRUE(log.contains("no free app"));

    gametest::ScopedResourceRoot none{TEST_FIXTURES_DIR "/state/none"};
    // With this root and nothing taken, the call only has to return.
    CommFunc::setRandomApp(node.get(), 0);
}

TEST_F(CommFuncNodesTest, SmokeRisesGroupedInWhite)
{
    using engine::ParticleSystemQuad;
    engine::RefPtr<ParticleSystemQuad> smoke(CommFunc::getParticleSmoke());
    ASSERT_NE(smoke.get(), nullptr);
    EXPECT_EQ(smoke->getPositionType(), ParticleSystemQuad::PositionType::GROUPED);
    // The emitter's colours are set to 255 per component, while the live puffs further down hold
    // 1.
    for (const ParticleSystemQuad::ColorF& c : {smoke->getStartColor(), smoke->getEndColor()}) {
        EXPECT_FLOAT_EQ(c.r, 255.0f);
        EXPECT_FLOAT_EQ(c.g, 255.0f);
        EXPECT_FLOAT_EQ(c.b, 255.0f);
        EXPECT_FLOAT_EQ(c.a, 255.0f);
    }
    EXPECT_FLOAT_EQ(smoke->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(smoke->getScaleY(), 2.0f);
    EXPECT_FLOAT_EQ(smoke->getSpeed(), 40.0f);
    EXPECT_EQ(smoke->getTexture(), engine::ParticleSmoke::getPuffTexture());
    EXPECT_TRUE(smoke->isActive());

    // It keeps emitting; its puffs are white and rise.
    for (int i = 0; i < 60; ++i)
        smoke->update(1.0f / 30.0f);
    // Stops the test when there are no puffs, since the average below divides by their number.
    ASSERT_GT(smoke->getParticleCount(), 0);
    const std::vector<ParticleSystemQuad::Particle> before = smoke->getParticles();
    float rise = 0;
    for (const ParticleSystemQuad::Particle& p : before) {
        EXPECT_FLOAT_EQ(p.color.r, 1.0f);
        EXPECT_FLOAT_EQ(p.color.a, 1.0f);
        rise += p.pos.y;
    }
    // The average is tested, so a single low puff does not fail the test.
    EXPECT_GT(rise / static_cast<float>(before.size()), 0.0f);

    // Each call makes an emitter of its own.
    engine::RefPtr<ParticleSystemQuad> other(CommFunc::getParticleSmoke());
    EXPECT_NE(other.get(), smoke.get());
    // The first emitter has run for two seconds by now, yet the new one starts without puffs.
    EXPECT_EQ(other->getParticleCount(), 0);
}

} // namespace
