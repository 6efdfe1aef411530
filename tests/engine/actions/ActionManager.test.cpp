/*
 * Checks how actions run, pause, stop and end together with their nodes, using the main
 * ActionManager stepped through the main Scheduler. The fixture keeps a root node on stage, so the
 * actions of children below it advance with each frame() call, and the tests then compare
 * positions, running counts and the names pushed by mark(). Lifetime tests use a node that sets a
 * flag in its destructor and clear the autorelease pool to drop the reference left from creation.
 * Manager, scheduler and pool outlive a single test, so TearDown empties the manager and the pool.
 */
#include "engine/actions/ActionManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A node that notes its destruction.
class Watched : public Node {
public:
    // The flag must outlive the node, because the destructor writes through the pointer. The node
    // comes back autoreleased: after the pool is cleared, it lives on only while something else,
    // such as a parent or an action, holds it.
    static Watched* create(bool* destroyed)
    {
        auto* node = new Watched;
        node->_destroyed = destroyed;
        node->init();
        node->autorelease();
        return node;
    }

protected:
    ~Watched() override
    {
        if (_destroyed)
            *_destroyed = true;
    }

private:
    bool* _destroyed = nullptr;
};

// The main manager stepped through the main scheduler, with a root node on stage.
class MainActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = Node::create();
        root->onEnter();
        root->onEnterTransitionDidFinish();
    }
    void TearDown() override
    {
        root->onExit();
        root->cleanup();
        root.reset();
        // Actions keep their targets alive, so the manager is emptied before the pool is cleared;
        // nodes held by both can then go.
        ActionManager::getMain()->removeAllActions();
        AutoreleasePool::getInstance().clear();
    }
    static void frame(float dt = 0.1f, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            Scheduler::getMain()->update(dt);
    }
    Node* child()
    {
        Node* node = Node::create();
        root->addChild(node);
        return node;
    }
    CallFunc* mark(const std::string& name)
    {
        // The callback captures the shared pointer rather than the fixture, so the list stays
        // valid for as long as the action exists.
        auto log = calls;
        return CallFunc::create([log, name] { log->push_back(name); });
    }

    RefPtr<Node> root;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

TEST_F(MainActions, RunActionOnAStagedNodeAdvancesWithTheMainScheduler)
{
    Node* node = child();
    node->runAction(MoveBy::create(0.3f, Vec2(30, 0)));
    // Three frames of 0.1 s fill the 0.3 s, and the end position has to be exact, not just close.
    frame(0.1f, 3);
    EXPECT_EQ(node->getPositionX(), 30.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // A reset of the scheduler's updates does not strand later actions.
    Scheduler::getMain()->unscheduleAll();
    node->runAction(MoveBy::create(0.1f, Vec2(1, 0)));
    frame();
    EXPECT_EQ(node->getPositionX(), 31.0f);
}

TEST_F(MainActions, TagsFindAndStopActions)
{
    Node* node = child();
    Action* a = node->runAction(DelayTime::create(1));
    Action* b = node->runAction(DelayTime::create(1));
    Action* c = node->runAction(DelayTime::create(1));
    a->setTag(7);
    b->setTag(7);
    c->setTag(1192);
    EXPECT_EQ(node->getActionByTag(7), a);
    EXPECT_EQ(node->getActionByTag(3), nullptr);

    // Two actions carry tag 7; lookup and single stop both take the one added first, so a goes and
    // b is found next.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), b);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    EXPECT_FALSE(a->isRunning());

    node->runAction(a); // a stopped action runs again
    // The restarted a still has tag 7, so a and b both stop here and c alone remains.
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopActionByTag(1192);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(MainActions, StoppedActionLeavesTheNodeWhereItWas)
{
    Node* node = child();
    Action* move = node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    frame(0.25f);
    node->stopAction(move);
    frame(0.25f, 4);
    // One frame of 0.25 s covers a quarter of the 100 points. Stopping neither jumps to the end
    // nor goes back to the start, and the four later frames change nothing.
    EXPECT_EQ(node->getPositionX(), 25.0f);
    EXPECT_EQ(move->getTarget(), nullptr);
}

TEST_F(MainActions, AnActionRunsOnOneNodeAtATime)
{
    LogCapture log;
    Node* first = child();
    Node* second = child();
    Action* move = first->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    // An action keeps the state of one target, so the second node is refused with a log line and
    // the first keeps it.
    second->runAction(move);
    EXPECT_TRUE(log.contains("already runs"));
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(move->getTarget(), first);
}

TEST_F(MainActions, ActionsPauseAndResumeWithTheirNode)
{
    // The RefPtr keeps the node alive while it has no parent, both before it is added and between
    // removal and return.
    RefPtr<Node> offStage = Node::create();
    offStage->runAction(MoveBy::create(0.2f, Vec2(20, 0)));
    frame(0.1f, 5);
    EXPECT_EQ(offStage->getPositionX(), 0.0f); // waits until it enters

    root->addChild(offStage.get());
    frame();
    EXPECT_EQ(offStage->getPositionX(), 10.0f);

    offStage->pause();
    frame(0.1f, 3);
    EXPECT_EQ(offStage->getPositionX(), 10.0f);
    offStage->resume();
    frame();
    EXPECT_EQ(offStage->getPositionX(), 20.0f);

    // Leaving the stage without cleanup pauses; coming back resumes.
    offStage->runAction(MoveBy::create(0.2f, Vec2(20, 0)));
    // Passing false keeps the action with its progress; a removal with cleanup would cancel it.
    // The two frames after the return cover the whole 0.2 s, from 20 to 40.
    offStage->removeFromParentAndCleanup(false);
    frame(0.1f, 3);
    EXPECT_EQ(offStage->getPositionX(), 20.0f);
    root->addChild(offStage.get());
    frame(0.1f, 2);
    EXPECT_EQ(offStage->getPositionX(), 40.0f);
}

TEST_F(MainActions, PauseOfANodeWithoutActionsHoldsItsLaterActions)
{
    Node* node = child();
    // No action exists yet when the node is paused, so the pause has to hold for actions added
    // later too.
    node->pause();
    node->runAction(MoveBy::create(0.1f, Vec2(5, 0)));
    frame();
    EXPECT_EQ(node->getPositionX(), 0.0f);
    node->resume();
    frame();
    EXPECT_EQ(node->getPositionX(), 5.0f);
}

TEST_F(MainActions, RemovingANodeWithCleanupCancelsItsActions)
{
    Node* parent = child();
    Node* kid = Node::create();
    parent->addChild(kid);
    parent->runAction(Sequence::create(DelayTime::create(0.1f), mark("parent")));
    kid->runAction(Sequence::create(DelayTime::create(0.1f), mark("kid")));
    // Cleanup reaches down the tree: the kid's action is cancelled although only its parent was
    // removed. Three frames would have been enough for both marks.
    parent->removeFromParent();
    frame(0.1f, 3);
    EXPECT_TRUE(calls->empty());
    EXPECT_EQ(ActionManager::getMain()->getNumberOfRunningActions(), 0u);
}

TEST_F(MainActions, AnActionThatRemovesItsOwnNodeStopsEverythingOnIt)
{
    bool destroyed = false;
    Node* node = Watched::create(&destroyed);
    root->addChild(node);
    // Removal happens in the middle of a step. Neither the rest of this sequence nor the second
    // action, due in the same frame, may still run.
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), mark("after remove")));
    node->runAction(Sequence::create(DelayTime::create(0.1f), mark("second action")));
    frame();
    EXPECT_TRUE(calls->empty());
    EXPECT_EQ(node->getParent(), nullptr);
    AutoreleasePool::getInstance().clear();
    EXPECT_TRUE(destroyed);
    frame();
    EXPECT_TRUE(calls->empty());
}

TEST_F(MainActions, AnActionMayStopItsOwnSequence)
{
    Node* node = child();
    // Instant actions all fit in one frame, so the sequence has to notice the stop between two
    // children or "b" would follow at once.
    node->runAction(Sequence::create(mark("a"), CallFuncN::create([](Node* n) { n->stopAllActions(); }), mark("b")));
    frame();
    EXPECT_EQ(*calls, std::vector<std::string>{"a"});
}

TEST_F(MainActions, AnActionMayRemoveOtherNodesWhoseActionsThenDoNotRun)
{
    Node* killer = child();
    bool destroyed = false;
    Node* victim = Watched::create(&destroyed);
    root->addChild(victim);
    // The killer's action was added first and so runs first; the victim's action is already
    // waiting for the same frame and has to be skipped.
    killer->runAction(CallFunc::create([victim] { victim->removeFromParent(); }));
    victim->runAction(mark("victim"));
    frame();
    EXPECT_TRUE(calls->empty());
    AutoreleasePool::getInstance().clear();
    EXPECT_TRUE(destroyed);
}

TEST_F(MainActions, ActionsAddedDuringAFrameStartInTheNextOne)
{
    Node* node = child();
    Node* other = child();
    // One new action goes to the node being stepped, the other to a node with no actions so far.
    // Neither may use up the current frame; the next one takes each halfway, to 10.
    node->runAction(CallFunc::create([node, other] {
        node->runAction(MoveBy::create(0.2f, Vec2(20, 0)));
        other->runAction(MoveBy::create(0.2f, Vec2(20, 0)));
    }));
    frame();
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(other->getPositionX(), 0.0f);
    frame();
    EXPECT_EQ(node->getPositionX(), 10.0f);
    EXPECT_EQ(other->getPositionX(), 10.0f);
}

TEST_F(MainActions, ANodeLivesWhileItHasActions)
{
    bool destroyed = false;
    Node* node = Watched::create(&destroyed);
    root->addChild(node);
    node->runAction(Sequence::create(DelayTime::create(0.2f), mark("done")));
    node->removeFromParentAndCleanup(false); // paused, kept by its action
    // The parent and the pool have let go by now, so the unfinished action alone holds the node.
    AutoreleasePool::getInstance().clear();
    EXPECT_FALSE(destroyed);
    // Off stage nothing resumes the node, so the manager is asked directly. When the sequence ends
    // after two frames, the last hold goes and the node is destroyed without another pool clear.
    ActionManager::getMain()->resumeTarget(node);
    frame(0.1f, 2);
    EXPECT_EQ(*calls, std::vector<std::string>{"done"});
    EXPECT_TRUE(destroyed);
}

} // namespace
