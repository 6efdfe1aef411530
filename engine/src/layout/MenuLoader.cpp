/*
 * Creates Menu nodes and adds the property "enabled" to those LayerLoader handles. For other
 * names, or a node that isn't a Menu, control passes to LayerLoader and its result is returned
 * unchanged.
 */
#include "engine/layout/MenuLoader.h"

#include "engine/layout/LayoutValue.h"
#include "engine/ui/Menu.h"

namespace engine {

MenuLoader* MenuLoader::loader()
{
    auto* l = new MenuLoader();
    l->autorelease();
    return l;
}

Node* MenuLoader::createNode(Node*, LayoutReader*)
{
    return Menu::create();
}

bool MenuLoader::onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                                  LayoutReader* reader)
{
    auto* menu = dynamic_cast<Menu*>(node);
    if (menu && name == "enabled") {
        bool flag;
        // flag has no value until toBool succeeds, so failure must leave before it is read.
        if (!LayoutValue::toBool(value, flag))
            return false;
        menu->setEnabled(flag);
        return true;
    }
    return LayerLoader::onHandleProperty(node, parent, name, value, reader);
}

} // namespace engine
