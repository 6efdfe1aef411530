#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Springs at the start; `period` in progress units (0.3 by default).
class EaseElasticIn : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);

    EaseElasticIn* clone() const override;
    float getPeriod() const { return _period; }

protected:
    float ease(float t) const override;

    float _period = 0.3f;
};

} // namespace engine
