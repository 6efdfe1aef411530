#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

// Jumps the node to a position in `jumps` hops of the given height.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float seconds, const Vec2& position, float height, int jumps);

    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;

protected:
    Vec2 _destination;
};

} // namespace engine
