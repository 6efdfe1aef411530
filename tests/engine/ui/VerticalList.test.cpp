/*
 * Checks how VerticalList lays rows out in a vertical ScrollView: stack adds the rows and sizes
 * the container, restack lays them out again after a change, and scrollTo moves to either end. In
 * the container y grows upward, so the first row has the largest y. A content offset of view
 * height minus container height shows the top, and 0 shows the bottom. Rows are measured by their
 * bounding boxes, which take scale and anchor into account.
 */
#include "engine/ui/VerticalList.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"

#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class VerticalListTest : public uitest::UiFixture {
protected:
    // A 640 x 400 vertical view at (0, 100).
    ScrollView* view()
    {
        ScrollView* v = ScrollView::create(Size(640, 400));
        v->setPosition(0, 100);
        v->setDirection(ScrollView::Direction::VERTICAL);
        scene->addChild(v);
        return v;
    }
    // A row of that height: a layer (placed by its corner) or a node anchored at its centre.
    static Node* row(float height, bool centred = false)
    {
        // Both kinds are needed because the position that puts a row in place depends on its
        // anchor: a centred row 100 high has its position 50 above its bottom edge.
        Node* n = centred ? Node::create() : Layer::create();
        n->setContentSize(Size(600, height));
        if (centred)
            n->setAnchorPoint(Vec2(0.5f, 0.5f));
        return n;
    }
    // The row's top and bottom in the container.
    static float topOf(const Node* n) { return n->getBoundingBox().getMaxY(); }
    static float bottomOf(const Node* n) { return n->getBoundingBox().getMinY(); }
};

TEST_F(VerticalListTest, RowsStackFromTheTopWithTheirSpacingAndSizeTheContainer)
{
    ScrollView* v = view();
    Node* a = row(100);
    Node* b = row(50, true);
    b->setScale(2); // 100 high on screen
    Node* hidden = row(300);
    hidden->setVisible(false);
    Node* c = row(200);
    // In the last argument 10 is the space above the first row and 5 the gap between rows. The two
    // 20s are the space below the last row and the left inset; being equal, they do not show which
    // is which.
    const float total = VerticalList::stack(v, {a, b, hidden, c}, {10, 5, 20, 20});
    // The sum is 440. The hidden row adds neither its 300 nor a gap, so three shown rows have two
    // gaps.
    EXPECT_FLOAT_EQ(total, 10 + 100 + 5 + 100 + 5 + 200 + 20);
    EXPECT_EQ(v->getInnerContainerSize(), Size(640, total));
    EXPECT_EQ(a->getParent(), v->getContainer());
    // The hidden row still becomes a child of the container, although it takes no space.
    EXPECT_EQ(hidden->getParent(), v->getContainer());
    EXPECT_FLOAT_EQ(topOf(a), total - 10);
    EXPECT_FLOAT_EQ(bottomOf(a) - topOf(b), 5);
    EXPECT_FLOAT_EQ(bottomOf(b) - topOf(c), 5);
    EXPECT_FLOAT_EQ(bottomOf(c), 20);
    EXPECT_FLOAT_EQ(a->getBoundingBox().getMinX(), 20);
    // Scaled by 2, this row is 1200 wide, so its centre must be at x 620 for its left edge to be
    // at 20.
    EXPECT_FLOAT_EQ(b->getBoundingBox().getMinX(), 20);
    // The list's top shows first.
    EXPECT_FLOAT_EQ(v->getContentOffset().y, 400 - total);
}

TEST_F(VerticalListTest, AShortListSitsAtTheTopOfAViewHighContainer)
{
    ScrollView* v = view();
    Node* a = row(100);
    // The result is the height of the rows, 100, not that of the container, which is raised to the
    // view's 400. The row then spans 300 to 400.
    EXPECT_FLOAT_EQ(VerticalList::stack(v, {a}), 100);
    EXPECT_EQ(v->getInnerContainerSize(), Size(640, 400));
    EXPECT_FLOAT_EQ(topOf(a), 400);
    EXPECT_FLOAT_EQ(v->getContentOffset().y, 0);
}

TEST_F(VerticalListTest, RestackFollowsChangedRowsAndScrollToReachesEitherEnd)
{
    ScrollView* v = view();
    std::vector<Node*> rows;
    for (int i = 0; i < 6; ++i)
        rows.push_back(row(100));
    VerticalList::stack(v, rows);
    rows[0]->setContentSize(Size(600, 300));
    rows[5]->setVisible(false);
    // The call gets only the view, so the rows come from the earlier stack. Row 0 is now 300 high
    // and row 5 is hidden, which leaves 300 plus four rows of 100.
    EXPECT_FLOAT_EQ(VerticalList::restack(v), 300 + 4 * 100);
    EXPECT_FLOAT_EQ(bottomOf(rows[4]), 0);

    VerticalList::scrollTo(v, VerticalList::End::BOTTOM);
    EXPECT_FLOAT_EQ(v->getContentOffset().y, 0);
    VerticalList::scrollTo(v, VerticalList::End::TOP);
    EXPECT_FLOAT_EQ(v->getContentOffset().y, 400 - 700);
    // With a duration the scroll runs over later updates instead of jumping. The 30 steps below
    // make half a second, enough to finish a scroll of 0.3 seconds.
    VerticalList::scrollTo(v, VerticalList::End::BOTTOM, 0.3f);
    EXPECT_TRUE(v->isAutoScrolling());
    for (int i = 0; i < 30; ++i)
        v->update(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(v->getContentOffset().y, 0);
    // A null view gives 0 instead of a crash.
    EXPECT_FLOAT_EQ(VerticalList::stack(nullptr, rows), 0);
}

} // namespace
