/*
 * Builds colored layers and adds one form of the "color" key, a list of four components that sets
 * color and opacity together. Other forms and other keys go to LayerLoader.
 */
#include "engine/layout/LayerColorLoader.h"

#include "engine/layout/LayoutValue.h"
#include "engine/scene/LayerColor.h"

namespace engine {

LayerColorLoader* LayerColorLoader::loader()
{
    auto* l = new LayerColorLoader();
    l->autorelease();
    return l;
}

Node* LayerColorLoader::createNode(Node*, LayoutReader*)
{
    return LayerColor::create();
}

bool LayerColorLoader::onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                                        LayoutReader* reader)
{
    // A list of three components does not match, so it takes the inherited path and this code
    // leaves the opacity alone.
    if (name == "color" && value.getType() == VariantValue::Type::VECTOR && value.asVariantVector().size() == 4) {
        Color4B color;
        if (!LayoutValue::toColor4B(value, color))
            return false;
        // The node takes color and opacity separately, so the fourth component is split off.
        node->setColor(Color3B(color.r, color.g, color.b));
        node->setOpacity(color.a);
        return true;
    }
    return LayerLoader::onHandleProperty(node, parent, name, value, reader);
}

} // namespace engine
