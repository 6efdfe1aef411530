/*
 * Lays out rows from top to bottom in a scroll view whose y axis points up, and moves the view to
 * either end. The other overloads end in the three-argument stack, which adopts and filters the
 * rows, sizes the inner container, then places each row downward from its top edge.
 */
#include "engine/ui/VerticalList.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float heightOf(const Node* row)
{
    return row->getContentSize().height * std::fabs(row->getScaleY());
}

float widthOf(const Node* row)
{
    return row->getContentSize().width * std::fabs(row->getScaleX());
}

Vec2 anchorOf(const Node* row)
{
    // A row that ignores its anchor is positioned by its bottom-left corner, hence zero.
    return row->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : row->getAnchorPoint();
}

} // namespace

float VerticalList::stack(ScrollView* view, const std::vector<Node*>& rows, const Spacing& spacing)
{
    if (!view)
        return 0;
    Node* container = view->getContainer();
    std::vector<Node*> shown;
    for (Node* row : rows) {
        if (!row)
            continue;
        if (row->getParent() != container)
            view->addChild(row);
        // Hidden rows are still added to the view, but take neither height nor a gap.
        if (row->isVisible())
            shown.push_back(row);
    }
    float total = spacing.top + spacing.bottom;
    for (std::size_t i = 0; i < shown.size(); ++i)
        total += heightOf(shown[i]) + (i > 0 ? spacing.between : 0.0f);
    const Size viewSize = view->getViewSize();
    // The container is at least as tall as the view, so a short list starts at the top.
    view->setInnerContainerSize(Size(viewSize.width, std::max(total, viewSize.height)));
    float top = view->getInnerContainerSize().height - spacing.top;
    for (Node* row : shown) {
        const float h = heightOf(row);
        const Vec2 anchor = anchorOf(row);
        // With an inner height of 100, top 10 and between 4, a 30-high row anchored at 0.5 gets y
        // = 90 - 30 + 15 = 75, and the next row's top edge is 56.
        row->setPosition(Vec2(spacing.left + anchor.x * widthOf(row), top - h + anchor.y * h));
        top -= h + spacing.between;
    }
    return total;
}

float VerticalList::stack(ScrollView* view, const std::vector<Node*>& rows)
{
    return stack(view, rows, Spacing());
}

float VerticalList::restack(ScrollView* view)
{
    return restack(view, Spacing());
}

float VerticalList::restack(ScrollView* view, const Spacing& spacing)
{
    if (!view)
        return 0;
    const std::vector<Node*> rows = view->getChildren();
    return stack(view, rows, spacing);
}

void VerticalList::scrollTo(ScrollView* view, End end, float seconds)
{
    if (!view)
        return;
    if (seconds > 0) {
        if (end == End::TOP)
            view->scrollToTop(seconds, true);
        else
            view->scrollToBottom(seconds, true);
    } else if (end == End::TOP) {
        view->jumpToTop();
    } else {
        view->jumpToBottom();
    }
}

} // namespace engine
