/*
 * Picks the layout for a view number, has it read into a help page, then adjusts the page's
 * elements for the state of the game. The adjustments go by child order: the first and second
 * elements of the page are addressed by index, so reordering them in a layout changes which one is
 * affected.
 */
#include "GameLayers/HelpLayerCreator.h"

#include "Common/LayoutCreator.h"
#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "GameLayers/HelpLayer.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

namespace Help {

const char* HelpLayerCreator::layoutFile(int view)
{
    switch (view) {
    case 2:
        return "ccbItems/HelpLimeFriendLayer.ccbi";
    case 3:
        return "ccbItems/HelpLimeTalkLayer.ccbi";
    case 5:
        return "ccbItems/HelpLimeTalkDetailLayer.ccbi";
    case 6:
        return "ccbItems/HelpQuestLayer.ccbi";
    default:
        return "ccbItems/HelpHomeLayer.ccbi";
    }
}

HelpLayer* HelpLayerCreator::createLayer(int view)
{
    HelpLayer* layer = common::LayoutCreator::create<HelpLayer>("HelpLayer", layoutFile(view));
    if (!layer)
        return nullptr;
    engine::LayerColor* page = layer->getPage();
    // A page that was not bound leaves nothing to adjust, so the popup is returned as it was read.
    if (!page)
        return layer;
    const auto& children = page->getChildren();
    for (engine::Node* child : children)
        child->setPositionY(child->getPositionY() + kRaise);
    if (view == 2 && !children.empty()) {
        if (auto* picture = dynamic_cast<engine::Sprite*>(children[0])) {
            const bool afterEight = common::DataManager::getInstance()->getHappyEndFirstClear(8);
            common::CommFunc::changeImage(picture, afterEight ? "help_friends2.png" : "help_friends1.png", true);
        }
    }
    // The second element has already been raised by kRaise, so the two shifts add up. With a
    // footer space of 50, an element laid out at y 200 goes to 240 and then to 190.
    if ((view == 2 || view == 3 || view == 5) && children.size() > 1
        && common::DataManager::getInstance()->isAdDeleted()) {
        engine::Node* second = children[1];
        second->setPositionY(second->getPositionY() - common::CommFunc::getFooterSpace());
    }
    return layer;
}

} // namespace Help
