/*
 * Decides whether a touch at a world point may go to a node: the node must be running, visible
 * along with its ancestors, under the point, and not cut off there by a clipping ancestor.
 */
#include "engine/ui/HitTest.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

bool insideOwnRect(const Node* node, const Vec2& worldPoint)
{
    // Testing in the node's own space lets the plain rectangle check hold for moved or scaled
    // nodes.
    const Vec2 local = node->convertToNodeSpace(worldPoint);
    const Size& size = node->getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

} // namespace

bool HitTest::isReachable(const Node* node)
{
    if (!node || !node->isRunning())
        return false;
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible())
            return false;
    return true;
}

bool HitTest::contains(const Node* node, const Vec2& worldPoint)
{
    return node && insideOwnRect(node, worldPoint) && isInsideClipping(node, worldPoint);
}

bool HitTest::isInsideClipping(const Node* node, const Vec2& worldPoint)
{
    // Starts at the parent, since contains already tests the node's own rectangle.
    for (const Node* p = node ? node->getParent() : nullptr; p; p = p->getParent()) {
        if (p->isClippingToBounds() && !insideOwnRect(p, worldPoint))
            return false;
        if (const auto* clip = dynamic_cast<const ClippingNode*>(p)) {
            // Without a stencil, or with an inverted one, the point passes.
            if (clip->getStencil() && !clip->isInverted() && !clip->getStencilWorldRect().containsPoint(worldPoint))
                return false;
        }
    }
    return true;
}

bool HitTest::isTouchableAt(const Node* node, const Vec2& worldPoint)
{
    return isReachable(node) && contains(node, worldPoint);
}

} // namespace engine
