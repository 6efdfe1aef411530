#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the node to an angle (degrees, clockwise) the short way round, ending with the
// rotation set exactly to that angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float seconds, float degrees);

    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _destination = 0.0f;
    float _start = 0.0f;
    float _diff = 0.0f;
};

} // namespace engine
