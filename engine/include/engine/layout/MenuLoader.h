#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Loads "Menu" entries: a menu whose children are its items. Property: "enabled".
class MenuLoader : public LayerLoader {
public:
    static MenuLoader* loader();
    bool onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                          LayoutReader* reader) override;

protected:
    MenuLoader() = default;
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
