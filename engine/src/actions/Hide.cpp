/*
 * Makes the target invisible on update, whatever the progress; without a target it does nothing.
 */
#include "engine/actions/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create()
{
    auto* hide = new Hide;
    hide->autorelease();
    return hide;
}

Hide* Hide::clone() const
{
    return create();
}

void Hide::update(float)
{
    if (_target)
        _target->setVisible(false);
}

} // namespace engine
