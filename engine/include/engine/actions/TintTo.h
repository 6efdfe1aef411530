#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Changes the node's colour to a value, rounding each channel in between.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float seconds, const Color3B& color);
    static TintTo* create(float seconds, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B _from;
    Color3B _to;
};

} // namespace engine
