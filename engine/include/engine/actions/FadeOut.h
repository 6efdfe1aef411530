#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the node to opacity 0 from where it is.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);

    FadeOut* clone() const override;
};

} // namespace engine
