#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "Layer" entries: a layer (by default window-sized, anchor ignored for position).
class LayerLoader : public NodeLoader {
public:
    static LayerLoader* loader();

protected:
    LayerLoader() = default;
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
