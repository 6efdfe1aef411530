#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the node invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();

    Hide* clone() const override;
    void update(float t) override;
};

} // namespace engine
