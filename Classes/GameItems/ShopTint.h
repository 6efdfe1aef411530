#pragma once

#include "engine/base/Types.h"

namespace engine {
class ControlButton;
class Node;
} // namespace engine

namespace ItemShop {

// How the shop rows show what can be pressed: white when it can, grey when it cannot.
// Main thread.
class ShopTint {
public:
    ShopTint() = delete;

    static const engine::Color3B kEnabled;
    static const engine::Color3B kDisabled;

    // The button enabled or not, in the matching colour; nothing for null.
    static void button(engine::ControlButton* button, bool enabled);
    // The picture and its direct children in the colour; nothing for null.
    static void picture(engine::Node* picture, bool enabled);
};

} // namespace ItemShop
