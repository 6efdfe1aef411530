/*
 * Tests how a layer loaded from a layout file gets its members, handlers and timelines bound by
 * name, and what happens when a handler frees the very object it runs on. A small layer class
 * supplies the binding table; its handlers write to a static event list, and a static counter
 * follows how many of its objects are alive. The fixture runs a scene in the director, so
 * ownership passes from the autorelease pool to a container, and time moves only when a test steps
 * a frame. Results are read from the event list, the counter and the captured log.
 */
#include "Common/LayoutBacked.h"
#include "Common/LayoutCreator.h"
#include "Common/LayoutLoader.h"
#include "support/GameTestSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// What the test class did, in order; outlives the objects.
Lines& events()
{
    static Lines list;
    return list;
}

// Raised by the constructor of Backed and lowered by its destructor, so a test can learn that an
// object was freed without touching the object.
int& liveObjects()
{
    static int count = 0;
    return count;
}

// The layer under test. It hands itself to LayoutBacked as template argument, which lets the base
// reach layoutTable through the static type. Constructor and destructor are protected, so objects
// come from create and end through reference counting, never on the stack.
class Backed : public engine::Layer, public common::LayoutBacked<Backed> {
public:
    // An object whose init fails is deleted at once. Otherwise the autorelease pool holds it, and
    // a caller who wants to keep it must give it another owner before the pool is cleared.
    static Backed* create()
    {
        auto* object = new Backed;
        if (!object->init()) {
            delete object;
            return nullptr;
        }
        object->autorelease();
        return object;
    }

    // Ties the names used in layouts to members and handlers. The table is built at the first call
    // and shared by all objects, so it holds pointers to members and no object. Control, menu and
    // timeline handlers are separate kinds: a name entered as one is not found as another.
    static const Table& layoutTable()
    {
        // The log line for a bad member quotes this function's name, and a test compares it, so
        // the entries have to be made inside this function.
        static const Table table = Table()
                                       .member("frame", &Backed::_frame)
                                       .member("title", &Backed::_title)
                                       .member("subtitle", &Backed::_subtitle)
                                       .member("anyNode", &Backed::_anyNode)
                                       .control("onPress", &Backed::onPress)
                                       .control("onRemoveSelf", &Backed::onRemoveSelf)
                                       .menu("onMenu", &Backed::onMenu)
                                       .callFunc("onHideSelf", &Backed::onHideSelf)
                                       .callFunc("onMark", &Backed::onMark);
        return table;
    }

    // Reached through the delegate pointer of the animation manager when a timeline has played to
    // its end.
    void completedAnimationSequenceNamed(const std::string& name) override { events().push_back("completed " + name); }

    void onPress(engine::Ref* sender, unsigned controlEvent)
    {
        events().push_back("onPress " + static_cast<engine::Node*>(sender)->getName() + " " +
                           std::to_string(controlEvent));
    }
    // Leaves its last owner, then goes on using itself.
    void onRemoveSelf(engine::Ref*, unsigned)
    {
        removeFromParentAndCleanup(true);
        // This line and the next read a member after the container has let go, so whoever calls
        // the handler must hold the object until it returns.
        _frame->setVisible(false);
        events().push_back("removed, frame " + _frame->getName());
    }
    void onMenu(engine::Ref* sender) { events().push_back("onMenu " + std::to_string(static_cast<engine::Node*>(sender)->getTag())); }
    // The timeline counterpart of onRemoveSelf. It also records whether the callback was handed
    // the object itself, and reading _frame after the removal again needs the object to be held.
    void onHideSelf(engine::Node* node)
    {
        removeFromParentAndCleanup(true);
        events().push_back(std::string("hidden ") + (node == this ? "root" : "other") + ", frame " + _frame->getName());
    }
    void onMark(engine::Node*) { events().push_back("mark"); }

    engine::Sprite* frame() const { return _frame.get(); }
    engine::Label* title() const { return _title.get(); }
    engine::Label* subtitle() const { return _subtitle.get(); }
    engine::Node* anyNode() const { return _anyNode.get(); }

protected:
    Backed() { ++liveObjects(); }
    ~Backed() override { --liveObjects(); }

private:
    // Each of these owns a reference to its node once bound. A member that the layout does not
    // name, or names with a node of the wrong type, stays null.
    engine::RefPtr<engine::Sprite> _frame;
    engine::RefPtr<engine::Label> _title;
    engine::RefPtr<engine::Label> _subtitle;
    engine::RefPtr<engine::Node> _anyNode;
};

using BackedLoader = common::LayoutLoader<Backed>;

// A running scene with a container, the layout fixtures as resources.
class LayoutBackedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both statics outlive a test, so what an earlier one left must not be counted in this
        // one.
        events().clear();
        liveObjects() = 0;
        auto* director = engine::Director::getInstance();
        director->reset();
        scene = engine::Scene::create();
        container = engine::Layer::create();
        scene->addChild(container);
        director->runWithScene(scene);
        // A frame also drains the pool. From here on the director holds the scene and the scene
        // holds the container, which keeps the two raw pointers valid during the test.
        frame(0);
    }
    void TearDown() override
    {
        // The order gives the final check its meaning: the director lets go of the scene and its
        // nodes, then the pool drops what was only autoreleased. An object still counted after
        // that is a leak. The caches are shared between tests and are emptied as well.
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::getInstance().clear();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        EXPECT_EQ(liveObjects(), 0) << "every object went";
    }

    void frame(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }

    // A timeline given by name is already running when this returns. The object is then held by
    // the pool alone, so a test must add it to the container before it steps a frame.
    static Backed* create(const char* timeline = nullptr)
    {
        return common::LayoutCreator::create<Backed>("backed", "ccbItems/Backed.ccbi", timeline);
    }

    // A tap at the middle of the named button.
    static void tap(engine::Node* root, const std::string& name)
    {
        auto* b = root->getChildByName<engine::ControlButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        const engine::Size size = b->getContentSize();
        // The middle is taken in the button's own space and converted, so the tap lands wherever
        // the layout has placed the button.
        const engine::Vec2 at = b->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        // Begin and end carry the same touch id, 1, which makes them one touch for the dispatcher.
        engine::EventDispatcher::getMain()->handleTouchesBegin({1}, {at});
        engine::EventDispatcher::getMain()->handleTouchesEnd({1}, {at});
    }

    gametest::ScopedResourceRoot resources{TEST_FIXTURES_DIR "/layout/"};
    // Captures anew for each test, so the exact counts of log lines start from zero.
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
    engine::Layer* container = nullptr;
};

TEST_F(LayoutBackedTest, MembersAreBoundThroughTheTableAndBadOnesAreLoggedWhereTheTableNamesThem)
{
    Backed* object = create();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->frame(), object->getChildByName("frame"));
    EXPECT_EQ(object->anyNode(), object->getChildByName("plain")) << "a plain node member keeps any node";
    EXPECT_EQ(object->title(), nullptr) << "a plain node is no label";
    EXPECT_EQ(object->subtitle(), nullptr) << "a member the layout does not name stays empty";

    const Lines lines = log.lines();
    const auto bad = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.find("\"title\"") != std::string::npos; });
    ASSERT_NE(bad, lines.end());
    EXPECT_NE(bad->find("LayoutBacked.test.cpp function:layoutTable line:"), std::string::npos) << *bad;
    // Exactly one such line: "title" is reported, while "subtitle", which the layout leaves out,
    // must not be.
    EXPECT_EQ(log.count("is missing or of the wrong kind"), 1u);
    EXPECT_EQ(log.count("member \"stray\" not bound"), 1u) << "a name outside the table answers false";

    engine::RefPtr<engine::Node> other(engine::Node::create());
    EXPECT_FALSE(object->onAssignCCBMemberVariable(other.get(), "frame", other.get())) << "only for itself";
    EXPECT_EQ(object->frame(), object->getChildByName("frame"));
}

TEST_F(LayoutBackedTest, HandlersAreResolvedByNameForTheObjectItself)
{
    Backed* object = create();
    ASSERT_NE(object, nullptr);
    container->addChild(object);
    tap(object, "pressButton");
    object->getChildByName("menu")->getChildByName<engine::MenuItem*>("item")->activate();
    // One tap makes two control events, 1 when the touch begins and 32 when it ends inside the
    // button. The menu item is activated directly, without a touch.
    EXPECT_EQ(events(), (Lines{"onPress pressButton 1", "onPress pressButton 32", "onMenu 2"}));
    // The layout uses "onNope" both for a handler and for a timeline callback. Each is logged in
    // its own words, and the object is still created.
    EXPECT_EQ(log.count("handler \"onNope\" not bound"), 1u);
    EXPECT_EQ(log.count("timeline callback \"onNope\" not bound"), 1u);

    engine::RefPtr<engine::Node> other(engine::Node::create());
    EXPECT_FALSE(object->onResolveControlSelector(other.get(), "onPress"));
    EXPECT_FALSE(object->onResolveMenuItemSelector(other.get(), "onMenu"));
    EXPECT_FALSE(object->onResolveCallFuncSelector(other.get(), "onMark"));
    EXPECT_FALSE(object->onResolveControlSelector(object, "onMenu")) << "a menu handler is no control handler";
}

TEST_F(LayoutBackedTest, AButtonHandlerThatFreesItsOwnObjectRunsToItsEnd)
{
    Backed* object = create();
    ASSERT_NE(object, nullptr);
    container->addChild(object);
    frame(0); // the pool lets go: the container is the only owner
    // The count has to be exactly 1, or the removal inside the handler would not drop the last
    // reference and the test would prove nothing.
    ASSERT_EQ(object->getReferenceCount(), 1u);

    tap(object, "removeButton");
    EXPECT_EQ(events(), (Lines{"removed, frame frame"}));
    EXPECT_EQ(container->getChildrenCount(), 0u);
    EXPECT_EQ(liveObjects(), 0) << "freed once its handler returned";
}

TEST_F(LayoutBackedTest, ATimelineCallbackThatFreesItsOwnObjectEndsTheTimeline)
{
    Backed* object = create("HideSelf");
    ASSERT_NE(object, nullptr);
    container->addChild(object);
    frame(0);
    // The two steps cover 0.3 seconds. The callback removes the object on the way, and the manager
    // must then stop without telling a delegate that is gone.
    frame(0.15f);
    frame(0.15f);
    EXPECT_EQ(events(), (Lines{"hidden root, frame frame"})) << "no callback or completion after it went";
    EXPECT_EQ(liveObjects(), 0);
}

TEST_F(LayoutBackedTest, AHandlerReachedAfterItsObjectWentCallsNothing)
{
    Backed* object = create();
    ASSERT_NE(object, nullptr);
    // This extra reference lets the button outlive its layer, which only the pool holds and which
    // goes when the pool is cleared.
    engine::RefPtr<engine::ControlButton> button(object->getChildByName<engine::ControlButton*>("pressButton"));
    engine::AutoreleasePool::getInstance().clear();
    ASSERT_EQ(liveObjects(), 0);

    // Sent to the button directly, because it is in no scene and a tap could not reach it.
    button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(log.count("handler \"onPress\" of an object that is gone not called"), 1u);
}

TEST_F(LayoutBackedTest, TheAnimationManagerIsHeldOnceWithTheObjectAsItsDelegate)
{
    Backed* object = create();
    ASSERT_NE(object, nullptr);
    engine::RefPtr<engine::AnimationManager> manager(object->getAnimationManager());
    ASSERT_NE(manager.get(), nullptr);
    EXPECT_EQ(manager.get(), engine::AnimationManager::getFromNode(object));
    EXPECT_EQ(manager->getDelegate(), static_cast<engine::AnimationManagerDelegate*>(object));

    // Includes the test's own reference as well as the object's. If it is 2, setting the same
    // manager again must leave 2, setting null gives 1, and setting it back gives 2.
    const unsigned held = manager->getReferenceCount();
    object->setAnimationManager(manager.get());
    EXPECT_EQ(manager->getReferenceCount(), held) << "the same manager again is kept once";
    object->setAnimationManager(nullptr);
    EXPECT_EQ(manager->getReferenceCount(), held - 1);
    EXPECT_EQ(manager->getDelegate(), nullptr);
    object->setAnimationManager(manager.get());
    EXPECT_EQ(manager->getReferenceCount(), held);

    engine::RefPtr<engine::AnimationManager> other(engine::AnimationManager::create());
    // Replacing a manager must clear the delegate of the old one, or it would go on reporting to
    // an object that no longer holds it.
    object->setAnimationManager(other.get());
    EXPECT_EQ(manager->getDelegate(), nullptr);
    EXPECT_EQ(other->getDelegate(), static_cast<engine::AnimationManagerDelegate*>(object));
    object->setAnimationManager(manager.get());

    // The manager outlives its object: the delegate and the root are let go with the object.
    engine::AutoreleasePool::getInstance().clear();
    ASSERT_EQ(liveObjects(), 0);
    EXPECT_EQ(manager->getDelegate(), nullptr);
    EXPECT_EQ(other->getDelegate(), nullptr);
    EXPECT_EQ(manager->getRootNode(), nullptr);
    // "Pop" would record a mark and a completion if the manager still knew the object. With root
    // and delegate cleared, playing it must do nothing.
    manager->runAnimationsForSequenceNamed("Pop");
    frame(1.0f);
    EXPECT_TRUE(events().empty());
}

TEST_F(LayoutBackedTest, TimelinesPlayByNameAndTellTheObjectWhenTheyEnd)
{
    Backed* object = create("Pop");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getAnimationManager()->getRunningSequenceName(), "Pop");
    container->addChild(object);
    frame(0.25f);
    EXPECT_NEAR(object->frame()->getScale(), 1.5f, 1e-3);
    // At 0.25 seconds the scale has reached 1.5; at 0.55 the timeline is over and the scale rests
    // at exactly 2.0, with the callback recorded ahead of the completion.
    frame(0.3f);
    EXPECT_FLOAT_EQ(object->frame()->getScale(), 2.0f);
    EXPECT_EQ(events(), (Lines{"mark", "completed Pop"}));

    EXPECT_TRUE(object->runTimeline("Default Timeline"));
    EXPECT_FALSE(object->runTimeline("NoSuchTimeline"));
    EXPECT_EQ(log.count("LayoutBacked: no timeline \"NoSuchTimeline\""), 1u);
    // A failed runTimeline leaves the timeline that was running in place.
    EXPECT_EQ(object->getAnimationManager()->getRunningSequenceName(), "Default Timeline");

    // Made without the layout loader, so it has no animation manager, and runTimeline must answer
    // false rather than use a null pointer.
    Backed* bare = Backed::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->runTimeline("Pop"));
    EXPECT_EQ(log.count("LayoutBacked: no animation manager to play \"Pop\""), 1u);
}

TEST_F(LayoutBackedTest, ACreatorFailsWithNullAndALogLine)
{
    EXPECT_EQ(common::LayoutCreator::create<Backed>("backed", "ccbItems/NoSuchFile.ccbi", "Pop"), nullptr);
    EXPECT_TRUE(log.contains("ccbItems/NoSuchFile.ccbi"));
    // The next check compares the whole log, so the lines of the first failure have to go.
    log.clear();
    // This layout can be read, but its root comes from another loader and is no Backed. The
    // creator must return null instead of casting it.
    EXPECT_EQ(common::LayoutCreator::create<Backed>("backed", "ccbItems/BackedPlain.ccbi"), nullptr);
    EXPECT_EQ(log.lines(),
              (Lines{"LayoutCreator: ccbItems/BackedPlain.ccbi: the root is not made by the \"backed\" loader"}));
}

} // namespace
