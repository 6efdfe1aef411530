#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Adds signed amounts to the node's colour channels; each channel stays within 0 to 255.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float seconds, short deltaRed, short deltaGreen, short deltaBlue);

    TintBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    short _deltaR = 0;
    short _deltaG = 0;
    short _deltaB = 0;
    Color3B _from;
};

} // namespace engine
