#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "MenuItemImage" entries (children of a "Menu"). Properties: "normal", "selected",
// "disabled" (pictures as SpriteLoader's "spriteFrame"), "enabled", and "handler"
// ({"name", "target"}), resolved after the tree is built.
class MenuItemImageLoader : public NodeLoader {
public:
    static MenuItemImageLoader* loader();
    bool onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                          LayoutReader* reader) override;

protected:
    MenuItemImageLoader() = default;
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
