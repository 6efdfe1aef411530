/*
 * Supplies the nodes, loaders, owner and fixture that the layout tests share. A test reads a file
 * through LayoutTest, whose library maps custom class names to TestLoader variants; these create
 * the test nodes, and the reader then calls back into them for members, handlers and
 * load-finished. The nodes write what they are told into the single events() list, which tests
 * compare or search. The fixture empties that list and restores the resource root around each
 * test, so tests do not see each other's events.
 */
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layouttest {

// Everything the layout-backed test classes report, in order.
inline std::vector<std::string>& events()
{
    // An inline function's static is one object for the whole program, so the test nodes and all
    // test files including this header share the same list.
    static std::vector<std::string> list;
    return list;
}

// A loader of Base's kind that makes a NodeT (NodeT::create()).
template <class Base, class NodeT>
class TestLoader : public Base {
public:
    // The loader comes back autoreleased: a caller that wants it beyond the next clearing of the
    // pool has to retain it.
    static TestLoader* loader()
    {
        auto* l = new TestLoader();
        l->autorelease();
        return l;
    }

protected:
    // Replaces just the creation of the node; reading properties stays with Base. NodeT therefore
    // has to be of the kind Base's loader fills in, as with LayerLoader and TestRoot.
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return NodeT::create(); }
};

// A layout-backed layer in the usual manner: members by name, handlers by name, load-finished
// and timeline-finished.
class TestRoot : public engine::Layer,
                 public engine::MemberVariableAssigner,
                 public engine::SelectorResolver,
                 public engine::NodeLoaderListener,
                 public engine::AnimationManagerDelegate {
public:
    static TestRoot* create()
    {
        auto* node = new TestRoot();
        node->init();
        node->autorelease();
        return node;
    }

    // Declines members meant for another target before recording anything. For its own it records
    // the name first, then lets assignMember check the node against the type of the field. False
    // means the name was not taken.
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Ref* node) override
    {
        if (target != this)
            return false;
        events().push_back("member " + name);
        if (name == "frame")
            return assignMember(node, name, frame, "tests/TestRoot", __FUNCTION__, 1);
        if (name == "title")
            return assignMember(node, name, title, "tests/TestRoot", __FUNCTION__, 2);
        if (name == "mAnimationManager")
            return assignMember(node, name, manager, "tests/TestRoot", __FUNCTION__, 3);
        return false;
    }

    engine::ControlCallback onResolveControlSelector(engine::Ref* target, const std::string& name) override
    {
        // The callback captures nothing, so it may outlive this node. An empty callback tells the
        // reader that the name has no handler here.
        if (target == this && name == "onClose")
            return [](engine::Ref*, unsigned event) { events().push_back("onClose " + std::to_string(event)); };
        return {};
    }

    engine::MenuItemCallback onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override
    {
        if (target == this && name == "onMenu")
            return [](engine::Ref* sender) {
                // The cast is unchecked and holds because the sender is the menu item itself,
                // which is a Node.
                events().push_back("onMenu " + std::to_string(static_cast<engine::Node*>(sender)->getTag()));
            };
        return {};
    }

    engine::CallFuncCallback onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override
    {
        if (target != this || (name != "onQuarter" && name != "onHalf" && name != "onEnd"))
            return {};
        // Captures this without retaining it, so the root has to live as long as a timeline can
        // call back. The suffix tells whether the call came with the root or with another node.
        return [this, name](engine::Node* node) {
            events().push_back(name + (node == this ? " root" : " other"));
            // Lets a test act in the middle of a running callback. It is empty by default, and
            // calling an empty std::function would throw.
            if (onCallback)
                onCallback(name);
        };
    }

    // Writes a fixed text and not the node's name, so tests find the root's report whatever the
    // layout calls it.
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override { events().push_back("loaded root"); }

    void completedAnimationSequenceNamed(const std::string& name) override { events().push_back("completed " + name); }

    // The pointer types decide what may be bound: a plain node offered as title is refused because
    // it is no Label.
    engine::RefPtr<engine::Sprite> frame;
    engine::RefPtr<engine::Label> title;
    engine::RefPtr<engine::AnimationManager> manager;
    std::function<void(const std::string&)> onCallback;
};

using TestRootLoader = TestLoader<engine::LayerLoader, TestRoot>;

// A child that reports when its layout has been read.
class TestChild : public engine::Node, public engine::NodeLoaderListener {
public:
    static TestChild* create()
    {
        auto* node = new TestChild();
        node->init();
        node->autorelease();
        return node;
    }
    // The name is already set when this is called, so "loaded inner" can be told from other
    // children.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader*) override { events().push_back("loaded " + node->getName()); }
};

using TestChildLoader = TestLoader<engine::NodeLoader, TestChild>;

// The root of a sub-layout, taking its own document's members.
class TestSprite : public engine::Sprite, public engine::MemberVariableAssigner {
public:
    static TestSprite* create()
    {
        auto* node = new TestSprite();
        node->init();
        node->autorelease();
        return node;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Ref* node) override
    {
        if (target != this)
            return false;
        // The "sub" prefix keeps these apart from the outer root's "member" entries in the shared
        // list.
        events().push_back("sub member " + name);
        if (name == "title")
            return assignMember(node, name, child, "tests/TestSprite", __FUNCTION__, 1);
        if (name == "mAnimationManager")
            return assignMember(node, name, manager, "tests/TestSprite", __FUNCTION__, 2);
        return false;
    }

    engine::RefPtr<engine::Node> child;
    engine::RefPtr<engine::AnimationManager> manager;
};

using TestSpriteLoader = TestLoader<engine::SpriteLoader, TestSprite>;

// An owner other than the document root.
class TestOwner : public engine::Ref, public engine::MemberVariableAssigner {
public:
    TestOwner() = default;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& name, engine::Ref*) override
    {
        // Records every name offered but accepts only "ownerNode", and only when it is the target
        // itself.
        events().push_back(std::string("owner member ") + name + (target == this ? " self" : " other"));
        return target == this && name == "ownerNode";
    }
};

// Reads fixtures from tests/fixtures/layout with the test loaders registered; quiet log,
// captured lines; the pool and the main scheduler are cleared after each test.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resource root is global state; it is kept here so that TearDown can put it back for
        // other tests.
        _oldRoot = engine::FileUtils::getInstance().getResourceRoot();
        engine::FileUtils::getInstance().setResourceRoot(TEST_FIXTURES_DIR "/layout/");
        engine::Log::setEcho(false);
        events().clear();
    }

    void TearDown() override
    {
        // Nodes on stage leave it before the pool is cleared, and the release pairs with the
        // retain in enter().
        for (engine::Node* node : _entered) {
            node->onExit();
            node->cleanup();
            node->release();
        }
        engine::AutoreleasePool::getInstance().clear();
        engine::Log::setEcho(true);
        engine::FileUtils::getInstance().setResourceRoot(_oldRoot);
        // Comes last so that events recorded while nodes leave or are destroyed do not remain.
        events().clear();
    }

    // Builds a new library per call, so a test may register or remove loaders without touching
    // another reader's.
    engine::NodeLoaderLibrary* library()
    {
        auto* lib = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        lib->registerNodeLoader<TestRootLoader>("testRoot");
        lib->registerNodeLoader<TestChildLoader>("testChild");
        lib->registerNodeLoader<TestSpriteLoader>("testSprite");
        return lib;
    }

    engine::Node* read(const std::string& file, engine::Ref* owner = nullptr)
    {
        // The reader is kept for later questions about its manager but is not retained, so do not
        // use it after clearing the pool. A second read() replaces it.
        _reader = engine::LayoutReader::create(library());
        // The size that percentages of a root node are counted from; it has to be set before
        // reading.
        _reader->setRootContainerSize(engine::Size(640, 1136));
        return _reader->readNodeGraphFromFile(file, owner);
    }

    // Puts the node on stage (its timelines run) until the test ends.
    void enter(engine::Node* node)
    {
        node->retain();
        node->onEnter();
        node->onEnterTransitionDidFinish();
        _entered.push_back(node);
    }

    engine::LayoutReader* _reader = nullptr;
    // As a member it captures from before SetUp to the end of the test, across several reads.
    engine::LogCapture _log;
    std::vector<engine::Node*> _entered;
    std::string _oldRoot;
};

} // namespace layouttest
