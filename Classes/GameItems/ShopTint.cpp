/*
 * Sets nodes to white or grey by whether they can be used; for a button it also switches the
 * enabled state.
 */
#include "GameItems/ShopTint.h"

#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"

namespace ItemShop {

const engine::Color3B ShopTint::kEnabled(255, 255, 255);
const engine::Color3B ShopTint::kDisabled(166, 166, 166);

void ShopTint::button(engine::ControlButton* button, bool enabled)
{
    if (!button)
        return;
    button->setEnabled(enabled);
    button->setColor(enabled ? kEnabled : kDisabled);
}

void ShopTint::picture(engine::Node* picture, bool enabled)
{
    if (!picture)
        return;
    const engine::Color3B& color = enabled ? kEnabled : kDisabled;
    picture->setColor(color);
    // The loop goes one level down; deeper nodes are not coloured here.
    for (engine::Node* child : picture->getChildren())
        child->setColor(color);
}

} // namespace ItemShop
