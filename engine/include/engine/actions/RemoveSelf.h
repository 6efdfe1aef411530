#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Takes the node off its parent, with cleanup (its actions and timers stop) by default.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    RemoveSelf* clone() const override;
    void update(float t) override;

protected:
    bool _cleanup = true;
};

} // namespace engine
