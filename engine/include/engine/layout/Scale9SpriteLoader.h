#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "Scale9Sprite" entries. Properties: "spriteFrame" (as SpriteLoader reads it), "file",
// "capInsets" ([x, y, w, h] in the picture's pixels from its top-left), "preferredSize".
// Give "size" after the picture: the picture sets the size of a sprite that has none.
class Scale9SpriteLoader : public NodeLoader {
public:
    static Scale9SpriteLoader* loader();
    bool onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                          LayoutReader* reader) override;

protected:
    Scale9SpriteLoader() = default;
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
