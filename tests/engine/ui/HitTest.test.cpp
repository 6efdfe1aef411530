/*
 * Asks HitTest whether a small node can be touched at a given point, with its parent box plain,
 * clipping, hidden or off the stage. Each table case changes the tree built in SetUp through
 * `arrange` and then makes one query, so no touches are sent. The node covers x 90..110 and y
 * 10..30, which makes x 105 a point on the node but outside the 100 wide box.
 */
#include "engine/ui/HitTest.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace engine;

namespace {

// A 100 x 100 box at the origin of the scene holding a 20 x 20 node at (90, 10): the node
// sticks out of the box on the right.
class HitTestTest : public uitest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Held by reference, because the OffStage case takes the box out of the scene and the node
        // is queried after that.
        box = RefPtr<Node>(Node::create());
        box->setContentSize(Size(100, 100));
        node = RefPtr<Node>(Node::create());
        node->setContentSize(Size(20, 20));
        node->setPosition(90, 10);
        box->addChild(node.get());
        scene->addChild(box.get());
    }
    void TearDown() override
    {
        // Both references go before the base class takes down its own setup.
        node.reset();
        box.reset();
        UiFixture::TearDown();
    }

    RefPtr<Node> box;
    RefPtr<Node> node;
};

struct TouchCase {
    std::string name;
    // Runs after SetUp on the finished tree; cases that need no change pass an empty function.
    std::function<void(Node* box, Node* node)> arrange;
    Vec2 point;
    bool touchable;
};

std::ostream& operator<<(std::ostream& out, const TouchCase& c)
{
    return out << c.name;
}

class TouchableAt : public HitTestTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchableAt, OnlyWhereReachableAndInsideEveryClip)
{
    GetParam().arrange(box.get(), node.get());
    EXPECT_EQ(HitTest::isTouchableAt(node.get(), GetParam().point), GetParam().touchable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchableAt,
    ::testing::Values(
        TouchCase{"InsideTheNode", [](Node*, Node*) {}, Vec2(95, 15), true},
        TouchCase{"BesideTheNode", [](Node*, Node*) {}, Vec2(85, 15), false},
        TouchCase{"PastTheBoxWithoutClipping", [](Node*, Node*) {}, Vec2(105, 15), true},
        TouchCase{"PastTheClippingBox", [](Node* b, Node*) { b->setClippingToBounds(true); }, Vec2(105, 15), false},
        TouchCase{"InsideTheClippingBox", [](Node* b, Node*) { b->setClippingToBounds(true); }, Vec2(95, 15), true},
        TouchCase{"NodeHidden", [](Node*, Node* n) { n->setVisible(false); }, Vec2(95, 15), false},
        TouchCase{"BoxHidden", [](Node* b, Node*) { b->setVisible(false); }, Vec2(95, 15), false},
        TouchCase{"OffStage", [](Node* b, Node*) { b->removeFromParent(); }, Vec2(95, 15), false}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

TEST_F(HitTestTest, NoNodeIsHit)
{
    EXPECT_FALSE(HitTest::isTouchableAt(nullptr, Vec2(95, 15)));
    EXPECT_FALSE(HitTest::contains(nullptr, Vec2(95, 15)));
    // With no node there is no ancestor that could clip, so this one is true while the two hit
    // checks are false.
    EXPECT_TRUE(HitTest::isInsideClipping(nullptr, Vec2(95, 15)));
}

} // namespace
