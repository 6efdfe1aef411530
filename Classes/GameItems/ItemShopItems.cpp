/*
 * Draws the item row from the current points, prices and stored counts, and passes button presses
 * on as notifications. updateView reads everything afresh and keeps no copy, so it must be called
 * again after a purchase or a use; the row itself calls it only when its enter transition
 * finishes. The press handlers send the button as the notification's object and leave the row as
 * it is.
 */
#include "GameItems/ItemShopItems.h"

#include "Common/DataManager.h"
#include "Common/PointManager.h"
#include "Common/SimFunc.h"
#include "Common/Sounds.h"
#include "GameDialog/ItemRules.h"
#include "GameItems/ShopTint.h"

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>

namespace ItemShop {

namespace {
// Returns -1 when the item's entry has no "itemPay", which keeps 0 usable as a real price. Callers
// must test for a negative value before comparing, because any points total of 0 or more would
// pass against -1.
int itemPay(int itemNo)
{
    const engine::VariantMap item = common::SimFunc::getItemText(itemNo);
    auto it = item.find("itemPay");
    return it == item.end() ? -1 : it->second.asInt();
}

void showCount(engine::Label* label, int count)
{
    if (!label)
        return;
    // Room for the longest int, 11 characters with its sign, plus the suffix and the terminator.
    char text[50] = {};
    std::snprintf(text, sizeof text, "%d个", count);
    label->setString(text);
}
} // namespace

ItemShopItems* ItemShopItems::create()
{
    auto* row = new ItemShopItems;
    if (!row->init()) {
        // The row is not in the autorelease pool yet, so it is deleted directly.
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool ItemShopItems::init()
{
    return Node::init();
}

const ItemShopItems::Table& ItemShopItems::layoutTable()
{
    // Built on the first call and then shared. The three pack buttons have members of their own,
    // but there is a single handler for stamina purchases, which leaves the button's tag to tell
    // the packs apart.
    static const Table table = Table()
                                   .member("item01Num", &ItemShopItems::_item01Num)
                                   .member("useItemBtn01", &ItemShopItems::_useItemBtn01)
                                   .member("buyItemBtn0101", &ItemShopItems::_buyItemBtn0101)
                                   .member("buyItemBtn0101Item", &ItemShopItems::_buyItemBtn0101Item)
                                   .member("buyItemBtn0102", &ItemShopItems::_buyItemBtn0102)
                                   .member("buyItemBtn0102Item", &ItemShopItems::_buyItemBtn0102Item)
                                   .member("buyItemBtn0103", &ItemShopItems::_buyItemBtn0103)
                                   .member("buyItemBtn0103Item", &ItemShopItems::_buyItemBtn0103Item)
                                   .member("item02Num", &ItemShopItems::_item02Num)
                                   .member("buyItemBtn02", &ItemShopItems::_buyItemBtn02)
                                   .member("useItemBtn02", &ItemShopItems::_useItemBtn02)
                                   .member("buyItemBtn02Item", &ItemShopItems::_buyItemBtn02Item)
                                   .control("onBuyItem", &ItemShopItems::__onBuyItem)
                                   .control("onUseItem", &ItemShopItems::__onUseItem)
                                   .control("onBuyStaminaItem", &ItemShopItems::__onBuyStaminaItem);
    return table;
}

void ItemShopItems::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    updateView();
}

// updateView asks for each pack below ItemRules::kPackCount, so raising that count needs a new
// case here and in getPackPicture.
engine::ControlButton* ItemShopItems::getPackButton(int pack) const
{
    switch (pack) {
    case 0: return _buyItemBtn0101.get();
    case 1: return _buyItemBtn0102.get();
    case 2: return _buyItemBtn0103.get();
    default: return nullptr;
    }
}

// Uses the same numbering as getPackButton, so that a pack's button and picture always get the
// same state.
engine::Sprite* ItemShopItems::getPackPicture(int pack) const
{
    switch (pack) {
    case 0: return _buyItemBtn0101Item.get();
    case 1: return _buyItemBtn0102Item.get();
    case 2: return _buyItemBtn0103Item.get();
    default: return nullptr;
    }
}

// Safe to repeat: it only reads stored values and sets the look of the row.
void ItemShopItems::updateView()
{
    // An item without a price in the table is not offered.
    const int p0 = itemPay(SimSettingConst::ItemTypeStamina);
    const int p1 = itemPay(SimSettingConst::ItemTypeStaminaUp);
    const int points = common::PointManager::getPoint();
    for (int pack = 0; pack < ItemRules::kPackCount; ++pack) {
        // The pack's price is worked out from the stamina item's base price, so a missing base
        // price turns off all the packs. The p0 test must come first, or -1 would go into
        // packPrice.
        const bool affordable = p0 >= 0 && points >= ItemRules::packPrice(pack, p0);
        ShopTint::button(getPackButton(pack), affordable);
        ShopTint::picture(getPackPicture(pack), affordable);
    }

    auto* data = common::DataManager::getInstance();
    // Both calls give counts in spite of their names: how many are held unused, and how many have
    // been used.
    const int kept = data->isKeepItemStaminaUpAppear();
    const int used = data->isItemStaminaUpAppear();
    engine::log("itemContentsDialog::体力アップ8→12→16 保持:%d", kept);
    engine::log("itemContentsDialog::体力アップ8→12→16 使用:%d", used);
    // Three conditions must hold: the rules allow one more with these counts, the item has a
    // price, and the points reach it. Points equal to the price are enough.
    const bool canBuyUp = ItemRules::canBuyStaminaUp(kept, used) && p1 >= 0 && points >= p1;
    ShopTint::picture(_buyItemBtn02Item.get(), canBuyUp);
    ShopTint::button(_buyItemBtn02.get(), canBuyUp);

    const int held = data->isItemStaminaAppear();
    // Using an item depends only on the count held, so these buttons stay on even when the points
    // are too low to buy.
    ShopTint::button(_useItemBtn01.get(), held >= 1);
    ShopTint::button(_useItemBtn02.get(), kept >= 1);
    showCount(_item01Num.get(), held);
    showCount(_item02Num.get(), kept);
}

// Reads the stored values at the time of the call, not what the row last drew. The first two kinds
// go by a count, the third by a pair of flags, and an unknown kind cannot be used.
bool ItemShopItems::__canUseItem(SimSettingConst::ItemType type)
{
    auto* data = common::DataManager::getInstance();
    switch (type) {
    case SimSettingConst::ItemTypeStamina: return data->isItemStaminaAppear() >= 1;
    case SimSettingConst::ItemTypeStaminaUp: return data->isKeepItemStaminaUpAppear() >= 1;
    case SimSettingConst::ItemTypeAllOpenChoice: return data->isItemAllOpenChoice() && !data->isItemUseAllOpenChoice();
    default: return false;
    }
}

// The sender is passed on unchanged because the receiver needs its tag to know which pack was
// pressed.
void ItemShopItems::__onBuyStaminaItem(engine::Ref* sender, unsigned)
{
    common::Sounds::playSE("Sounds/button00.mp3");
    engine::NotificationCenter::getInstance().postNotification("SimStaminaItemBuyItem", sender);
}

void ItemShopItems::__onBuyItem(engine::Ref* sender, unsigned)
{
    common::Sounds::playSE("Sounds/button00.mp3");
    engine::NotificationCenter::getInstance().postNotification("SimItemBuyItem", sender);
}

void ItemShopItems::__onUseItem(engine::Ref* sender, unsigned)
{
    common::Sounds::playSE("Sounds/button00.mp3");
    engine::NotificationCenter::getInstance().postNotification("SimItemUseItem", sender);
}

} // namespace ItemShop
