/*
 * Creates plain layer nodes through an autoreleased loader and handles no keys itself.
 */
#include "engine/layout/LayerLoader.h"

#include "engine/scene/Layer.h"

namespace engine {

LayerLoader* LayerLoader::loader()
{
    auto* l = new LayerLoader();
    l->autorelease();
    return l;
}

Node* LayerLoader::createNode(Node*, LayoutReader*)
{
    return Layer::create();
}

} // namespace engine
