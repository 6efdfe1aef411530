#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Springs past the end and settles; `period` in progress units (0.3 by default).
class EaseElasticOut : public ActionEase {
public:
    // Null action: null and a log line. Autoreleased.
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);

    EaseElasticOut* clone() const override;
    float getPeriod() const { return _period; }

protected:
    float ease(float t) const override;

    float _period = 0.3f;
};

} // namespace engine
