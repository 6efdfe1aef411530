/*
 * Builds menu items from layout data and applies their properties by name: images for three
 * states, an enabled flag and a callback. Names it doesn't know go on to NodeLoader. A false
 * result leaves the item as it was, since values are checked before a setter runs.
 */
#include "engine/layout/MenuItemImageLoader.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutValue.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/ui/MenuItemImage.h"

namespace engine {

MenuItemImageLoader* MenuItemImageLoader::loader()
{
    auto* l = new MenuItemImageLoader();
    l->autorelease();
    return l;
}

Node* MenuItemImageLoader::createNode(Node*, LayoutReader*)
{
    return MenuItemImage::create();
}

bool MenuItemImageLoader::onHandleProperty(Node* node, Node* parent, const std::string& name,
                                           const VariantValue& value, LayoutReader* reader)
{
    auto* item = dynamic_cast<MenuItemImage*>(node);
    if (!item)
        return NodeLoader::onHandleProperty(node, parent, name, value, reader);
    if (name == "normal" || name == "selected" || name == "disabled") {
        SpriteFrame* frame = SpriteLoader::frameFromValue(value);
        if (!frame)
            return false;
        if (name == "normal")
            item->setNormalSpriteFrame(frame);
        else if (name == "selected")
            item->setSelectedSpriteFrame(frame);
        else
            item->setDisabledSpriteFrame(frame);
        return true;
    }
    if (name == "enabled") {
        bool flag;
        if (!LayoutValue::toBool(value, flag))
            return false;
        item->setEnabled(flag);
        return true;
    }
    if (name == "handler") {
        if (value.getType() != VariantValue::Type::MAP)
            return false;
        const auto& m = value.asVariantMap();
        auto n = m.find("name");
        std::string selector;
        // The missing-key test must come first, since n can't be dereferenced at end().
        if (n == m.end() || !LayoutValue::toString(n->second, selector) || selector.empty())
            return false;
        // Without a "target" entry the document root is used; an entry that is present but
        // unreadable rejects the whole handler.
        LayoutReader::TargetKind target = LayoutReader::TargetKind::DocumentRoot;
        if (auto t = m.find("target"); t != m.end() && !LayoutReader::toTargetKind(t->second, target))
            return false;
        // True here only says the description was well formed. The reader gets a lambda that sets
        // the callback; item is captured as a plain pointer, so it must be alive when that runs.
        reader->deferMenuItemSelector(selector, target,
                                      [item](const MenuItemCallback& callback) { item->setCallback(callback); });
        return true;
    }
    return NodeLoader::onHandleProperty(node, parent, name, value, reader);
}

} // namespace engine
