#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves the node to a position (parent space, design points), landing exactly on it.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float seconds, const Vec2& position);

    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;

protected:
    Vec2 _destination;
};

} // namespace engine
