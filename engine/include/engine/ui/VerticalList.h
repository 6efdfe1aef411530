#pragma once

#include <vector>

namespace engine {

class Node;
class ScrollView;

// Lists of rows in a scroll view: stacks rows from the top down, sizes the inner container to
// hold them, and scrolls to an end. Rows are measured by their content size times their scale
// and placed by their anchor (or by their bottom-left corner when they ignore the anchor, as
// layers do), so rows of different heights stack without gaps or overlaps. Hidden rows take
// no room. Main thread.
class VerticalList {
public:
    // Design points: above the first row, between rows, below the last, and left of every row.
    struct Spacing {
        float top = 0;
        float between = 0;
        float bottom = 0;
        float left = 0;
    };
    enum class End { TOP, BOTTOM };

    VerticalList() = delete;

    // Adds the rows that are not yet in the view's container (in order), stacks them first at
    // the top, and sizes the container: as wide as the view, as high as the rows with their
    // spacing, never smaller than the view (short lists then sit at the view's top). The
    // container's top is left on the view's top. Returns the rows' height with the spacing;
    // 0 (and nothing changes) for a null view.
    static float stack(ScrollView* view, const std::vector<Node*>& rows, const Spacing& spacing);
    static float stack(ScrollView* view, const std::vector<Node*>& rows);
    // The same for the rows already in the container, in their drawing order.
    static float restack(ScrollView* view, const Spacing& spacing);
    static float restack(ScrollView* view);
    // Shows the top or the bottom end of the list: at once for 0 seconds, else gliding there.
    static void scrollTo(ScrollView* view, End end, float seconds = 0);
};

} // namespace engine
