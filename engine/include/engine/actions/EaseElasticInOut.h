#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Springs at both ends; `period` in progress units (0.3 by default).
class EaseElasticInOut : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseElasticInOut* create(ActionInterval* action, float period = 0.3f);

    EaseElasticInOut* clone() const override;
    float getPeriod() const { return _period; }

protected:
    float ease(float t) const override;

    float _period = 0.3f;
};

} // namespace engine
