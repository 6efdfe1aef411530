#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class SpriteFrame;
struct BlendFunc;

// Loads "Sprite" entries. Properties: "spriteFrame" (a frame name in the sprite-frame cache,
// or {"sheet": plist, "frame": name}, loading the sheet first), "file" (an image file),
// "flipX", "flipY", "blend" ("alpha", "additive", "none" or [src, dst] factor numbers).
class SpriteLoader : public NodeLoader {
public:
    static SpriteLoader* loader();
    bool onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                          LayoutReader* reader) override;

    // The frame a "spriteFrame" value names (not retained for the caller), or null.
    static SpriteFrame* frameFromValue(const VariantValue& value);
    static bool blendFromValue(const VariantValue& value, BlendFunc& out);

protected:
    SpriteLoader() = default;
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
