/*
 * Turns named layout values into setter calls on a node, and serves as the fallback for more
 * specific loaders, which pass on names they don't handle. Each branch converts the value first
 * and calls a setter only if that worked, so a rejected value leaves the node untouched. False
 * covers both an unknown name and a bad value; the caller can't tell them apart.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutValue.h"
#include "engine/scene/Node.h"

namespace engine {

NodeLoader* NodeLoader::loader()
{
    // Autoreleased: a caller that keeps the loader must hold its own reference.
    auto* l = new NodeLoader();
    l->autorelease();
    return l;
}

Node* NodeLoader::loadNode(Node* parent, LayoutReader* reader)
{
    return createNode(parent, reader);
}

Node* NodeLoader::createNode(Node*, LayoutReader*)
{
    return Node::create();
}

bool NodeLoader::onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                                  LayoutReader* reader)
{
    if (name == "position") {
        LayoutValue::PositionSpec spec;
        if (!LayoutValue::toPositionSpec(value, spec))
            return false;
        // The node gets a point worked out from the parent's size, while the reader is also handed
        // the unresolved spec. The "size" branch sets only the resolved value.
        node->setPosition(spec.resolve(reader->getParentSize(parent)));
        reader->setPositionSpec(node, spec);
        return true;
    }
    if (name == "size") {
        LayoutValue::SizeSpec spec;
        if (!LayoutValue::toSizeSpec(value, spec))
            return false;
        node->setContentSize(spec.resolve(reader->getParentSize(parent)));
        return true;
    }
    if (name == "anchor") {
        Vec2 anchor;
        if (!LayoutValue::toVec2(value, anchor))
            return false;
        node->setAnchorPoint(anchor);
        return true;
    }
    if (name == "scale") {
        Vec2 scale;
        if (!LayoutValue::toScale(value, scale))
            return false;
        node->setScaleX(scale.x);
        node->setScaleY(scale.y);
        return true;
    }
    if (name == "rotation") {
        float degrees;
        if (!LayoutValue::toFloat(value, degrees))
            return false;
        node->setRotation(degrees);
        return true;
    }
    if (name == "opacity") {
        int opacity;
        // The range test has to precede the cast to eight bits, where 256 would wrap to 0.
        if (!LayoutValue::toInt(value, opacity) || opacity < 0 || opacity > 255)
            return false;
        node->setOpacity(static_cast<std::uint8_t>(opacity));
        return true;
    }
    if (name == "color") {
        Color3B color;
        if (!LayoutValue::toColor3B(value, color))
            return false;
        node->setColor(color);
        return true;
    }
    if (name == "visible" || name == "ignoreAnchorPointForPosition" || name == "cascadeOpacity" ||
        name == "cascadeColor") {
        bool flag;
        if (!LayoutValue::toBool(value, flag))
            return false;
        // The last else takes whichever name is left, so a name added to the outer test needs its
        // own branch here.
        if (name == "visible")
            node->setVisible(flag);
        else if (name == "ignoreAnchorPointForPosition")
            node->setIgnoreAnchorPointForPosition(flag);
        else if (name == "cascadeOpacity")
            node->setCascadeOpacityEnabled(flag);
        else
            node->setCascadeColorEnabled(flag);
        return true;
    }
    if (name == "tag" || name == "z") {
        int n;
        if (!LayoutValue::toInt(value, n))
            return false;
        if (name == "tag")
            node->setTag(n);
        else
            node->setLocalZOrder(n);
        return true;
    }
    if (name == "name") {
        std::string s;
        if (!LayoutValue::toString(value, s))
            return false;
        node->setName(s);
        return true;
    }
    return false;
}

bool NodeLoader::onHandleNodeProperty(Node*, Node*, const std::string&, Node*, LayoutReader*)
{
    return false;
}

void NodeLoader::addLoadedChild(Node* node, Node* child, LayoutReader*)
{
    // The child's z order is read here, so its "z" property must have been applied before it is
    // attached.
    node->addChild(child, child->getLocalZOrder());
}

void NodeLoader::onChildrenLoaded(Node*, LayoutReader*)
{
}

} // namespace engine
