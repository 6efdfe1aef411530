#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "Common/PopupBase.h"
#include "GameDialog/itemBuyAndUseKey.h"

#include "engine/base/RefPtr.h"

#include <optional>
#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace ItemShop {

// The point shop's confirmation dialog: buys an item for points or uses one held, as its
// record says, then shows the complete page and posts "SimItemUpdateItem" so the shop redraws.
// Layout "ccbItems/ItemDialog.ccbi", node name "dialog"; buttons "onBegin" (confirm), "onEnd"
// and "onClose" (close); timelines by DialogTypeStatus.
//
// A buy is all or nothing: the price is paid and the item granted in one store transaction,
// or neither (not enough points, an item the rules no longer grant, the store failing); a
// buy that did not happen leaves the dialog on its confirmation page. A use is one
// transaction as well. Using a stamina item at full stamina uses nothing, posts
// "SimItemSetStatusPowerMaxError" and hides the dialog. A confirm that arrives while one is
// being carried out does nothing. Main thread.
class ItemDialog : public common::PopupBase, public common::LayoutBacked<ItemDialog> {
public:
    // Autoreleased, over the whole window, with no record yet; null on failure.
    static ItemDialog* create();

    bool init() override;
    static const Table& layoutTable();

    // Tag := target id; the page of the record's status with its text; the item picture;
    // the frame made ready for its pop-in.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // A copy of the record the dialog acts on (the creator sets it before the dialog shows).
    void setRecord(const itemBuyAndUseKey& record) { _record = record; }
    const itemBuyAndUseKey* getRecord() const { return _record ? &*_record : nullptr; }

    // Confirm: the button sound, the buy (status 2 or 3) or the use (0 or 1), then
    // "SimItemUpdateItem".
    void __onBegin(engine::Ref* sender, unsigned controlEvent);
    // The cancel sound, then hidden.
    void __onEnd(engine::Ref* sender, unsigned controlEvent);
    void __onClose(engine::Ref* sender, unsigned controlEvent);
    // Plays the timeline of a status; nothing for another value.
    void __runCCBAnime(int status);

    // Buys the record's item: true when the price was paid and the item granted (both
    // stored); false, with nothing changed, otherwise.
    bool __buyItem();
    // Uses the record's item: true when it was used and stored. False when nothing was used;
    // at full stamina the dialog is hidden then.
    bool __useItem();

    engine::Sprite* getDialogBase() const { return _dialogBase.get(); }
    engine::Label* getUseCommentText() const { return _useCommentText.get(); }
    engine::Label* getBuyCommentText() const { return _buyCommentText.get(); }
    engine::Sprite* getItemImage() const { return _itemImage.get(); }
    bool isBusy() const { return _busy; }

private:
    ItemDialog() = default;

    // Puts the text into a page's label: 580 wide, free height, line height 50, centred.
    static void __setText(engine::Label* label, const std::string& text);
    // What a buy grants, as its analytics label; empty when the rules refuse it now.
    std::string __grantLabel() const;
    // Stores the grant (inside the caller's transaction); false when a write failed.
    bool __grant();

    engine::RefPtr<engine::Sprite> _dialogBase;
    engine::RefPtr<engine::Label> _useCommentText;
    engine::RefPtr<engine::Label> _buyCommentText;
    engine::RefPtr<engine::Sprite> _itemImage;
    std::optional<itemBuyAndUseKey> _record;
    bool _busy = false;
};

using ItemDialogLoader = common::LayoutLoader<ItemDialog>;

} // namespace ItemShop
