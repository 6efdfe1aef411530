#include "engine/ui/HitTest.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Node.h"

namespace engine {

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
    if (!node)
        return false;
    const Vec2 local = node->convertToNodeSpace(worldPoint);
    const Size& size = node->getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(local))
        return false;
    return isInsideClipping(node, worldPoint);
}

bool HitTest::isInsideClipping(const Node* node, const Vec2& worldPoint)
{
    for (const Node* p = node ? node->getParent() : nullptr; p; p = p->getParent()) {
        if (p->isClippingToBounds()) {
            const Vec2 local = p->convertToNodeSpace(worldPoint);
            const Size& size = p->getContentSize();
            if (!Rect(0, 0, size.width, size.height).containsPoint(local))
                return false;
        }
        if (const auto* clip = dynamic_cast<const ClippingNode*>(p)) {
            if (clip->getStencil() && !clip->isInverted() && !clip->getStencilWorldRect().containsPoint(worldPoint))
                return false;
        }
    }
    return true;
}

} // namespace engine
