#pragma once

#include "Common/LayoutBacked.h"
#include "GameItems/itemShopCharaItemKey.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

namespace ItemShop {

// One opened character's row in the point shop, read from "ccbItems/ItemsCharaChoiceItem.ccbi"
// (node name "ChoiceItem"): the character's icon, the title of its answer-reveal item, the
// count held, and buy and use buttons, drawn from the row's record. The item can be bought
// once (not while held, nor after it was used) and used once. Presses post
// "SimItemBuyCharaItem" and "SimItemUseCharaItem" with a new node tagged with the relation id;
// the row changes nothing stored. Main thread.
class ItemShopCharaItem : public engine::Node, public common::LayoutBacked<ItemShopCharaItem> {
public:
    // Autoreleased, with no members and no record yet; null when the node cannot be made.
    static ItemShopCharaItem* create();
    static const Table& layoutTable();

    bool init() override;
    // Draws itself from its record.
    void onEnterTransitionDidFinish() override;

    // Takes the record as the row's state and draws it.
    void updateView(const itemShopCharaItemKey& record);
    // Draws the row from its record; nothing without one.
    void __updateView();
    // Appends a record (the creator gives the first).
    void addRecord(const itemShopCharaItemKey& record) { _records.push_back(record); }
    // The row's record; null before it has one.
    const itemShopCharaItemKey* getRecord() const { return _records.empty() ? nullptr : &_records.front(); }

    // The button sound, then the post with a node tagged with the relation id.
    void __onBuyItem(engine::Ref* sender, unsigned controlEvent);
    void __onUseItem(engine::Ref* sender, unsigned controlEvent);

    engine::ControlButton* getBuyItemBtn() const { return _buyItemBtn.get(); }
    engine::ControlButton* getUseItemBtn() const { return _useItemBtn.get(); }
    engine::Label* getItem03Num() const { return _item03Num.get(); }
    engine::Label* getCharaText() const { return _charaText.get(); }
    engine::Sprite* getCharaIconImage() const { return _charaIconImage.get(); }
    engine::Sprite* getBuyItemBtnItem() const { return _buyItemBtnItem.get(); }

protected:
    ItemShopCharaItem() = default;

private:
    void __post(const char* name);

    engine::RefPtr<engine::ControlButton> _buyItemBtn;
    engine::RefPtr<engine::ControlButton> _useItemBtn;
    engine::RefPtr<engine::Label> _item03Num;
    engine::RefPtr<engine::Label> _charaText;
    engine::RefPtr<engine::Sprite> _charaIconImage;
    engine::RefPtr<engine::Sprite> _buyItemBtnItem;
    // Exactly one record once made by the creator: the row's state.
    std::vector<itemShopCharaItemKey> _records;
};

} // namespace ItemShop
