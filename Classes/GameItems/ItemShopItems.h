#pragma once

#include "Common/ItemType.h"
#include "Common/LayoutBacked.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

namespace ItemShop {

// The point shop's item row, read from "ccbItems/Items.ccbi" (node name "items"): the three
// stamina packs, the stamina-maximum-up item and a use button for each kind, with the counts
// held. It offers only what the dialog will grant: a pack while the points cover it, the
// maximum-up item while ItemRules allows one more and the points cover it, a use while one is
// held. Presses post "SimStaminaItemBuyItem" (tags 0 to 2), "SimItemBuyItem" (tag 1) and
// "SimItemUseItem" (tags 0, 1) with the button; the row changes nothing stored. Main thread.
class ItemShopItems : public engine::Node, public common::LayoutBacked<ItemShopItems> {
public:
    // Autoreleased, with no members yet; null when the node cannot be made.
    static ItemShopItems* create();
    static const Table& layoutTable();

    bool init() override;
    // Draws itself.
    void onEnterTransitionDidFinish() override;

    // Buttons, colours and counts from the points, the item table's prices and the stored
    // counts.
    void updateView();
    // Whether an item of the kind can be used now (held, and for kind 2 not yet in use).
    static bool __canUseItem(SimSettingConst::ItemType type);

    // The button sound, then the post with the pressed button.
    void __onBuyStaminaItem(engine::Ref* sender, unsigned controlEvent);
    void __onBuyItem(engine::Ref* sender, unsigned controlEvent);
    void __onUseItem(engine::Ref* sender, unsigned controlEvent);

    engine::Label* getItem01Num() const { return _item01Num.get(); }
    engine::Label* getItem02Num() const { return _item02Num.get(); }
    engine::ControlButton* getUseItemBtn01() const { return _useItemBtn01.get(); }
    engine::ControlButton* getUseItemBtn02() const { return _useItemBtn02.get(); }
    engine::ControlButton* getBuyItemBtn02() const { return _buyItemBtn02.get(); }
    // The pack buttons and their pictures, by pack (0 to 2); null for another.
    engine::ControlButton* getPackButton(int pack) const;
    engine::Sprite* getPackPicture(int pack) const;

protected:
    ItemShopItems() = default;

private:
    engine::RefPtr<engine::Label> _item01Num;
    engine::RefPtr<engine::ControlButton> _useItemBtn01;
    engine::RefPtr<engine::ControlButton> _buyItemBtn0101;
    engine::RefPtr<engine::Sprite> _buyItemBtn0101Item;
    engine::RefPtr<engine::ControlButton> _buyItemBtn0102;
    engine::RefPtr<engine::Sprite> _buyItemBtn0102Item;
    engine::RefPtr<engine::ControlButton> _buyItemBtn0103;
    engine::RefPtr<engine::Sprite> _buyItemBtn0103Item;
    engine::RefPtr<engine::Label> _item02Num;
    engine::RefPtr<engine::ControlButton> _buyItemBtn02;
    engine::RefPtr<engine::ControlButton> _useItemBtn02;
    engine::RefPtr<engine::Sprite> _buyItemBtn02Item;
};

} // namespace ItemShop
