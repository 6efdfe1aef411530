#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "ScrollView" entries; its children go into the inner container. Properties:
// "viewSize" (as "size"), "containerSize", "direction" ("none", "vertical", "horizontal",
// "both"), "bounces", "inertia", "clipping", "touchEnabled", "minZoom", "maxZoom",
// "zoomScale", "contentOffset".
class ScrollViewLoader : public NodeLoader {
public:
    static ScrollViewLoader* loader();
    bool onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                          LayoutReader* reader) override;

protected:
    ScrollViewLoader() = default;
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
