#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Loads "LayerColor" entries: a colour layer. Its colour and opacity are the node's
// "color" and "opacity" (a four-channel "color" sets both); "size" sets its size.
class LayerColorLoader : public LayerLoader {
public:
    static LayerColorLoader* loader();
    bool onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                          LayoutReader* reader) override;

protected:
    LayerColorLoader() = default;
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
