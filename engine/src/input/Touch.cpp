/*
 * Tracks the start, previous and current position of one touch.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch::Touch(int id, const Vec2& location)
    : _id(id), _location(location), _previousLocation(location), _startLocation(location)
{
}

Touch* Touch::create(int id, const Vec2& location)
{
    Touch* touch = new Touch(id, location);
    touch->autorelease();
    return touch;
}

void Touch::setLocation(const Vec2& location)
{
    // Saved before the overwrite: after x positions 0, 5 and 9, previous is 5 and start is still
    // 0.
    _previousLocation = _location;
    _location = location;
}

} // namespace engine
