#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the node by an angle (degrees, clockwise).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float degrees);

    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float _angle = 0.0f;
    float _start = 0.0f;
};

} // namespace engine
