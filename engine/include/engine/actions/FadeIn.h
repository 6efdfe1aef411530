#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the node to full opacity (255) from where it is.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);

    FadeIn* clone() const override;
};

} // namespace engine
