#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One finger on the screen, from its start to its end. Locations are in design points
// (origin bottom-left, y up). The event dispatcher makes and updates touches; listeners read
// them. Main thread.
class Touch : public Ref {
public:
    // Autoreleased touch with the given id at its start location.
    static Touch* create(int id, const Vec2& location);

    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previousLocation; }
    Vec2 getStartLocation() const { return _startLocation; }
    // Location minus previous location.
    Vec2 getDelta() const { return _location - _previousLocation; }

    // Moves the touch: the current location becomes the previous one.
    void setLocation(const Vec2& location);

protected:
    Touch(int id, const Vec2& location);

private:
    int _id;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
};

} // namespace engine
