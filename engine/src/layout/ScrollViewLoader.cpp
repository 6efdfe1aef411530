/*
 * Creates scroll views and applies their size, direction, switches, zoom and offset from layout
 * data. Values are checked before a setter runs, and names it doesn't handle go to NodeLoader.
 */
#include "engine/layout/ScrollViewLoader.h"

#include "engine/layout/LayoutValue.h"
#include "engine/ui/ScrollView.h"

namespace engine {

ScrollViewLoader* ScrollViewLoader::loader()
{
    auto* l = new ScrollViewLoader();
    l->autorelease();
    return l;
}

Node* ScrollViewLoader::createNode(Node*, LayoutReader*)
{
    return ScrollView::create();
}

bool ScrollViewLoader::onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                                        LayoutReader* reader)
{
    auto* view = dynamic_cast<ScrollView*>(node);
    if (!view)
        return NodeLoader::onHandleProperty(node, parent, name, value, reader);
    // The value is passed on under the name "size", so it sets the node's content size and is
    // resolved against the parent's size.
    if (name == "viewSize")
        return NodeLoader::onHandleProperty(node, parent, "size", value, reader);
    if (name == "containerSize") {
        Size size;
        // Unlike "viewSize", this size isn't resolved against the parent.
        if (!LayoutValue::toSize(value, size))
            return false;
        view->setInnerContainerSize(size);
        return true;
    }
    if (name == "direction") {
        std::string s;
        if (!LayoutValue::toString(value, s))
            return false;
        // Words are matched exactly, and an unknown one returns false with the direction left as
        // it was.
        if (s == "none")
            view->setDirection(ScrollView::Direction::NONE);
        else if (s == "vertical")
            view->setDirection(ScrollView::Direction::VERTICAL);
        else if (s == "horizontal")
            view->setDirection(ScrollView::Direction::HORIZONTAL);
        else if (s == "both")
            view->setDirection(ScrollView::Direction::BOTH);
        else
            return false;
        return true;
    }
    if (name == "bounces" || name == "inertia" || name == "clipping" || name == "touchEnabled") {
        bool flag;
        if (!LayoutValue::toBool(value, flag))
            return false;
        // The last else stands for "touchEnabled", so a name added to the outer test needs a
        // branch of its own.
        if (name == "bounces")
            view->setBounceEnabled(flag);
        else if (name == "inertia")
            view->setInertiaScrollEnabled(flag);
        else if (name == "clipping")
            view->setClippingEnabled(flag);
        else
            view->setTouchEnabled(flag);
        return true;
    }
    if (name == "minZoom" || name == "maxZoom" || name == "zoomScale") {
        float f;
        // Scales must be above zero, so 0 and -1 are refused for all three names. The || keeps f
        // from being read before toFloat has filled it.
        if (!LayoutValue::toFloat(value, f) || f <= 0)
            return false;
        if (name == "minZoom")
            view->setMinScale(f);
        else if (name == "maxZoom")
            view->setMaxScale(f);
        else
            view->setZoomScale(f);
        return true;
    }
    if (name == "contentOffset") {
        Vec2 offset;
        if (!LayoutValue::toVec2(value, offset))
            return false;
        view->setContentOffset(offset);
        return true;
    }
    return NodeLoader::onHandleProperty(node, parent, name, value, reader);
}

} // namespace engine
