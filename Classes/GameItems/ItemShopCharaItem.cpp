/*
 * Draws a character's shop row from the first record it holds and turns button presses into
 * notifications about that record. A record given through addRecord is drawn when the enter
 * transition finishes, while updateView replaces the record and draws at once. A press leaves the
 * row as it was, so its look changes only when a new record is passed in.
 */
#include "GameItems/ItemShopCharaItem.h"

#include "Common/CommFunc.h"
#include "Common/PointManager.h"
#include "Common/Sounds.h"
#include "GameItems/ShopTint.h"

#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace ItemShop {

ItemShopCharaItem* ItemShopCharaItem::create()
{
    auto* row = new ItemShopCharaItem;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool ItemShopCharaItem::init()
{
    return Node::init();
}

const ItemShopCharaItem::Table& ItemShopCharaItem::layoutTable()
{
    static const Table table = Table()
                                   .member("buyItemBtn", &ItemShopCharaItem::_buyItemBtn)
                                   .member("useItemBtn", &ItemShopCharaItem::_useItemBtn)
                                   .member("item03Num", &ItemShopCharaItem::_item03Num)
                                   .member("charaText", &ItemShopCharaItem::_charaText)
                                   .member("charaIconImage", &ItemShopCharaItem::_charaIconImage)
                                   .member("buyItemBtnItem", &ItemShopCharaItem::_buyItemBtnItem)
                                   .control("onBuyItem", &ItemShopCharaItem::__onBuyItem)
                                   .control("onUseItem", &ItemShopCharaItem::__onUseItem);
    return table;
}

void ItemShopCharaItem::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    __updateView();
}

void ItemShopCharaItem::updateView(const itemShopCharaItemKey& record)
{
    // getRecord returns the front element, so the old record must go first or it would still be
    // the one drawn. The argument must not refer to the row's own stored record, which this clears
    // before copying.
    _records.clear();
    _records.push_back(record);
    __updateView();
}

void ItemShopCharaItem::__updateView()
{
    const itemShopCharaItemKey* r = getRecord();
    if (!r)
        return;
    // Points equal to the price are enough: at a price of 300, 300 points allow the purchase and
    // 299 do not.
    const bool buyBlocked = r->owned || common::PointManager::getPoint() < r->price;
    ShopTint::picture(_buyItemBtnItem.get(), !buyBlocked);
    ShopTint::button(_buyItemBtn.get(), !buyBlocked);
    // A used item still counts as owned here, so both flags are needed to tell it from one ready
    // for use.
    ShopTint::button(_useItemBtn.get(), r->owned && !r->used);
    if (_charaIconImage)
        common::CommFunc::changeImage(_charaIconImage.get(), r->icon, true);
    if (_item03Num)
        _item03Num->setString(r->countText);
    if (_charaText)
        _charaText->setString(r->title);
}

void ItemShopCharaItem::__post(const char* name)
{
    const itemShopCharaItemKey* r = getRecord();
    engine::Node* node = engine::Node::create();
    // Without a record there is no relation id to send, so the press only makes its sound.
    if (!r || !node)
        return;
    node->setTag(r->relationId);
    engine::NotificationCenter::getInstance().postNotification(name, node);
}

void ItemShopCharaItem::__onBuyItem(engine::Ref*, unsigned)
{
    common::Sounds::playSE("Sounds/button00.mp3");
    __post("SimItemBuyCharaItem");
}

void ItemShopCharaItem::__onUseItem(engine::Ref*, unsigned)
{
    common::Sounds::playSE("Sounds/button00.mp3");
    __post("SimItemUseCharaItem");
}

} // namespace ItemShop
