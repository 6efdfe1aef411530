#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

// Changes the node's opacity (0 to 255) to a value, rounding in between.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, std::uint8_t opacity);

    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool initWithDuration(float seconds, std::uint8_t opacity);

    std::uint8_t _fromOpacity = 255;
    std::uint8_t _toOpacity = 255;
};

} // namespace engine
