#pragma once

#include "engine/actions/BezierBy.h"

namespace engine {

// Moves the node along a cubic Bezier curve given in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float seconds, const BezierConfig& config);

    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;

protected:
    BezierConfig _absolute;
};

} // namespace engine
