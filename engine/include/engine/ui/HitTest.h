#pragma once

#include "engine/base/Types.h"

namespace engine {

class Node;

// Touch tests the controls share. Main thread.
class HitTest {
public:
    // On stage, and visible together with every ancestor.
    static bool isReachable(const Node* node);
    // The world point lies in the node's rectangle (0, 0, content size) and inside the
    // clip of every ancestor that clips (a node clipping to its bounds, a clipping node's
    // stencil), so that a control scrolled out of a list's view cannot be touched.
    static bool contains(const Node* node, const Vec2& worldPoint);
    // Only the clipping ancestors' part of contains.
    static bool isInsideClipping(const Node* node, const Vec2& worldPoint);
    // A touch at the world point may land on the node: isReachable and contains.
    static bool isTouchableAt(const Node* node, const Vec2& worldPoint);
};

} // namespace engine
