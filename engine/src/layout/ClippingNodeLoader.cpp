/*
 * Builds clipping nodes from layout entries and handles the keys special to them: two plain
 * values, and a stencil whose value is itself a node. The handlers take their own keys first and
 * pass the rest on to NodeLoader. A false result tells the reader that the key was not applied,
 * which it logs before going on.
 */
#include "engine/layout/ClippingNodeLoader.h"

#include "engine/layout/LayoutValue.h"
#include "engine/scene/ClippingNode.h"

namespace engine {

ClippingNodeLoader* ClippingNodeLoader::loader()
{
    auto* l = new ClippingNodeLoader();
    l->autorelease();
    return l;
}

Node* ClippingNodeLoader::createNode(Node*, LayoutReader*)
{
    return ClippingNode::create();
}

bool ClippingNodeLoader::onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                                          LayoutReader* reader)
{
    auto* clip = dynamic_cast<ClippingNode*>(node);
    if (clip && name == "alphaThreshold") {
        float f;
        // Both ends are allowed, so 0 and 1 pass while 1.5 is refused and leaves the node
        // unchanged.
        if (!LayoutValue::toFloat(value, f) || f < 0 || f > 1)
            return false;
        clip->setAlphaThreshold(f);
        return true;
    }
    if (clip && name == "inverted") {
        bool flag;
        if (!LayoutValue::toBool(value, flag))
            return false;
        clip->setInverted(flag);
        return true;
    }
    return NodeLoader::onHandleProperty(node, parent, name, value, reader);
}

bool ClippingNodeLoader::onHandleNodeProperty(Node* node, Node* parent, const std::string& name, Node* value,
                                              LayoutReader* reader)
{
    auto* clip = dynamic_cast<ClippingNode*>(node);
    if (clip && name == "stencil") {
        // The reader has already built this node with its own properties and children.
        clip->setStencil(value);
        return true;
    }
    return NodeLoader::onHandleNodeProperty(node, parent, name, value, reader);
}

} // namespace engine
