/*
 * Removes the target from its parent on update.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    auto* remove = new RemoveSelf;
    remove->_cleanup = cleanup;
    remove->autorelease();
    return remove;
}

RemoveSelf* RemoveSelf::clone() const
{
    return create(_cleanup);
}

void RemoveSelf::update(float)
{
    if (_target) {
        // Removal may drop the last other reference, so this one keeps the node alive until the
        // call returns.
        RefPtr<Node> keep(_target);
        _target->removeFromParentAndCleanup(_cleanup);
    }
}

} // namespace engine
