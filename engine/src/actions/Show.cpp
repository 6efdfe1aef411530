/*
 * An instant action that makes its target visible on any update, whatever time it is given.
 */
#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create()
{
    auto* show = new Show;
    show->autorelease();
    return show;
}

Show* Show::clone() const
{
    return create();
}

void Show::update(float)
{
    if (_target)
        _target->setVisible(true);
}

} // namespace engine
