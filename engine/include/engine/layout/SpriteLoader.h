#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "Sprite" entries. Properties: "spriteFrame" (a frame name in the sprite-frame cache,
// or {"sheet": plist, "frame": name}, loading the sheet first), "file" (an image file),
// "flipX", "flipY", "blend" ("alpha", "additive" or "none").
class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* loader();
    bool onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                          LayoutReader* reader) override;

protected:
    SpriteLoader() = default;
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
