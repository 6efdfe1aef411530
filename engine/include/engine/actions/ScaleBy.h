#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies the node's scales by the given factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float factor);
    static ScaleBy* create(float seconds, float factorX, float factorY);

    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;

protected:
    float _factorX = 1.0f;
    float _factorY = 1.0f;
};

} // namespace engine
