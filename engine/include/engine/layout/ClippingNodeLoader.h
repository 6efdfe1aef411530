#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "ClippingNode" entries. "stencil" is a node entry (not drawn; its box clips the
// children); also "alphaThreshold" (0 to 1) and "inverted".
class ClippingNodeLoader : public NodeLoader {
public:
    static ClippingNodeLoader* loader();
    bool onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                          LayoutReader* reader) override;
    bool onHandleNodeProperty(Node* node, Node* parent, const std::string& name, Node* value,
                              LayoutReader* reader) override;

protected:
    ClippingNodeLoader() = default;
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
