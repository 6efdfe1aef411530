/*
 * Carries out one shop record: it shows the page for the record's status and, on confirm, buys or
 * uses the item. The record must be set before the dialog enters the stage, since onEnter() takes
 * the page, text and picture from it. A confirm runs through __onBegin(), which picks __buyItem()
 * or __useItem() by status and plays the complete page only on success. Buying asks __grantLabel()
 * for permission first, then pays and calls __grant() inside one Batch. The counts and flags live
 * in DataManager and the points in PointManager, so the dialog itself keeps only the record and
 * the busy flag.
 */
#include "GameDialog/ItemDialog.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameSettings.h"
#include "Common/PointManager.h"
#include "Common/Sounds.h"
#include "GameDialog/DialogFrame.h"
#include "GameDialog/ItemRules.h"
#include "PlatformBridges/GoogleAnalytics.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"

#include <climits>
#include <cstdio>

namespace ItemShop {

namespace {
constexpr int kPriority = -400;
constexpr float kTextWidth = 580;
constexpr float kTextLineHeight = 50;

// True for a character's tag, 1 to kCharacterCount. Callers test this before they ask for a
// character's flags, because the target id comes from the record unchecked.
bool isRelation(int relationTag)
{
    return relationTag >= 1 && relationTag <= GameSettings::kCharacterCount;
}

std::string charaLabel(int relationTag)
{
    // Large enough for any int: 19 fixed characters, at most 11 for the number and the closing
    // zero make 31. Tag 3 gives "itemChara03OpenChoice".
    char label[32];
    std::snprintf(label, sizeof label, "itemChara%02dOpenChoice", relationTag);
    return label;
}

// Clears the flag when the confirm that set it has returned.
class BusyScope {
public:
    // Holds a reference, so the flag must outlive the scope; the destructor clears it on whichever
    // path the handler leaves.
    explicit BusyScope(bool& flag) : _flag(flag) { _flag = true; }
    ~BusyScope() { _flag = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& _flag;
};
} // namespace

ItemDialog* ItemDialog::create()
{
    auto* dialog = new ItemDialog;
    if (!dialog->init()) {
        // Not yet in the autorelease pool at this point, so a failed dialog has to be deleted by
        // hand.
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool ItemDialog::init()
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return PopupBase::init(kPriority, win.width, win.height, false);
}

const ItemDialog::Table& ItemDialog::layoutTable()
{
    // Built on the first call and shared by later ones. The strings are the names used in the
    // layout, so a name changed on one side must be changed on the other.
    static const Table table = Table()
                                   .member("dialogBase", &ItemDialog::_dialogBase)
                                   .member("useCommentText", &ItemDialog::_useCommentText)
                                   .member("buyCommentText", &ItemDialog::_buyCommentText)
                                   .member("itemImage", &ItemDialog::_itemImage)
                                   .control("onBegin", &ItemDialog::__onBegin)
                                   .control("onEnd", &ItemDialog::__onEnd)
                                   .control("onClose", &ItemDialog::__onClose);
    return table;
}

void ItemDialog::__runCCBAnime(int status)
{
    switch (status) {
    case UseConfirmation: runTimeline("UseConfirmationTimeline"); break;
    case UseComp: runTimeline("UseCompTimeline"); break;
    case BuyConfirmation: runTimeline("BuyConfirmationTimeline"); break;
    case BuyComp: runTimeline("BuyCompTimeline"); break;
    default: break;
    }
}

void ItemDialog::__setText(engine::Label* label, const std::string& text)
{
    if (!label)
        return;
    label->setDimensions(kTextWidth, 0);
    label->setLineHeight(kTextLineHeight);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setString(text);
}

void ItemDialog::onEnter()
{
    PopupBase::onEnter();
    // The page is chosen here and not in init(), because the creator sets the record only after
    // the dialog has been built.
    if (_record) {
        setTag(_record->targetId);
        switch (_record->status) {
        case UseConfirmation:
        case UseComp:
            __runCCBAnime(_record->status);
            __setText(_useCommentText.get(), _record->text);
            break;
        case BuyConfirmation:
        case BuyComp:
            __runCCBAnime(_record->status);
            __setText(_buyCommentText.get(), _record->text);
            break;
        default:
            engine::log("ItemDialog::onEnter: no page for status %d", static_cast<int>(_record->status));
            break;
        }
        if (_itemImage)
            common::CommFunc::changeImage(_itemImage.get(), _record->image, true);
    } else {
        engine::log("ItemDialog::onEnter: no record");
    }
    // Runs with or without a record, so that popIn() finds the frame in its starting state either
    // way.
    Dialog::DialogFrame::prepare(_dialogBase.get());
}

void ItemDialog::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    Dialog::DialogFrame::popIn(_dialogBase.get());
}

void ItemDialog::__onBegin(engine::Ref*, unsigned)
{
    // The flag is set only while an earlier call of this handler is still running, so this stops a
    // nested confirm and not a later one.
    if (_busy) {
        engine::log("ItemDialog::__onBegin: a confirm is being carried out; this press does nothing");
        return;
    }
    if (!_record) {
        engine::log("ItemDialog::__onBegin: no record");
        return;
    }
    // Held until the handler returns: the full-stamina case hides the dialog on the way.
    engine::RefPtr<ItemDialog> keep(this);
    // Declared after keep and therefore destroyed before it: the flag is cleared while the dialog
    // is still held. Swapping the two could write into a freed dialog.
    BusyScope busy(_busy);
    common::Sounds::playSE("Sounds/button00.mp3");
    switch (_record->status) {
    // A confirm does not change the record's status, so both statuses of a pair lead to the same
    // action.
    case UseConfirmation:
    case UseComp:
        if (__useItem() && getParent())
            __runCCBAnime(UseComp);
        break;
    case BuyConfirmation:
    case BuyComp:
        if (__buyItem())
            __runCCBAnime(BuyComp);
        break;
    default:
        break;
    }
    // Posted after a refused or failed confirm as well, so listeners can read the stored state
    // again whatever the outcome.
    engine::NotificationCenter::getInstance().postNotification("SimItemUpdateItem");
}

std::string ItemDialog::__grantLabel() const
{
    // Only reads, so it can run before any points move. Pack 1 gives "itemStamina06" and the buy
    // goes on; pack 3 gives an empty label and the buy stops there.
    auto* data = common::DataManager::getInstance();
    switch (_record->itemType) {
    case SimSettingConst::ItemTypeStamina:
        return ItemRules::packLabel(_record->pack);
    case SimSettingConst::ItemTypeStaminaUp:
        return ItemRules::canBuyStaminaUp() ? "itemStaminaUP" : "";
    case SimSettingConst::ItemTypeAllOpenChoice:
        return data->isItemAllOpenChoice() ? "" : "itemAllOpenChoice";
    case SimSettingConst::ItemTypeCharaOpenChoice:
        // The range test comes first, so the flag is not asked for a tag that belongs to no
        // character.
        if (!isRelation(_record->targetId) || data->isItemCharaOpenChoice(_record->targetId))
            return "";
        return charaLabel(_record->targetId);
    default:
        return "";
    }
}

bool ItemDialog::__grant()
{
    // Repeats none of the checks in __grantLabel(), so it must be called only after that returned
    // a label. A stamina-up item raises the kept count alone; the maximum changes when the item is
    // used.
    auto* data = common::DataManager::getInstance();
    switch (_record->itemType) {
    case SimSettingConst::ItemTypeStamina:
        return data->addItemStaminaAppear(ItemRules::packItems(_record->pack));
    case SimSettingConst::ItemTypeStaminaUp:
        return data->setKeepItemStaminaUpAppear(data->isKeepItemStaminaUpAppear() + 1);
    case SimSettingConst::ItemTypeAllOpenChoice:
        return data->setItemAllOpenChoice();
    case SimSettingConst::ItemTypeCharaOpenChoice:
        return data->setItemCharaOpenChoice(_record->targetId);
    default:
        return false;
    }
}

bool ItemDialog::__buyItem()
{
    if (!_record)
        return false;
    const int type = static_cast<int>(_record->itemType);
    const std::string label = __grantLabel();
    if (label.empty()) {
        engine::log("ItemDialog::__buyItem itemType[%d]: not granted now; nothing is paid", type);
        return false;
    }
    // Read before the payment, both to restore the balance if the grant fails and to log it.
    const int before = common::PointManager::getPoint();
    bool bought = false;
    {
        // The payment and the grant are stored together or not at all.
        engine::KeyValueStore::Batch batch;
        // Payment comes first, so a balance that is too low ends the chain before __grant() is
        // reached.
        if (!common::PointManager::setUsePoint(_record->price)) {
            engine::log("ItemDialog::__buyItem itemType[%d]: %d points do not pay %d; nothing is bought", type, before,
                        _record->price);
        } else if (!__grant()) {
            // A grant that was not stored has failed the Batch, which stores nothing of it;
            // the balance is put back in case the Batch still holds the payment.
            engine::log("ItemDialog::__buyItem itemType[%d]: the item was not stored", type);
            if (!common::PointManager::setPoint(before))
                engine::log("ItemDialog::__buyItem: the Batch has failed; it stores nothing");
        } else {
            bought = true;
        }
        if (bought)
            bought = batch.commit();
    }
    if (!bought) {
        engine::log("ItemDialog::__buyItem itemType[%d]: nothing bought, nothing paid", type);
        return false;
    }
    // The balance is read again after the Batch has closed: 30 points and a price of 10 log "30 -
    // 10 = 20".
    engine::log("ItemDialog::__buyItem itemType[%d]::%d - %d = %d", type, before, _record->price,
                common::PointManager::getPoint());
    Ext::GoogleAnalytics::trackEvent("Item", "Buy", label.c_str(), 0);
    return true;
}

bool ItemDialog::__useItem()
{
    if (!_record)
        return false;
    const int type = static_cast<int>(_record->itemType);
    engine::log("ItemDialog::__useItem itemType:%d", type);
    auto* data = common::DataManager::getInstance();
    std::string label;
    // Stays false when a case breaks out early or a write fails, and both end in the shared
    // refusal below. The label is read only when this is true.
    bool used = false;
    switch (_record->itemType) {
    case SimSettingConst::ItemTypeStamina: {
        const int max = data->getStaminaMax();
        // Tested before the held count, so a full player gets this answer even without an item. No
        // Batch is open yet and the item is not spent.
        if (data->getNowStamina() >= max) {
            engine::NotificationCenter::getInstance().postNotification("SimItemSetStatusPowerMaxError");
            Ext::GoogleAnalytics::trackEvent("Item", "Use", "itemStamina", 0);
            if (getParent())
                hide();
            return false;
        }
        if (data->isItemStaminaAppear() < 1)
            break;
        engine::KeyValueStore::Batch batch;
        // One item fills stamina up whatever is left: 3 of 8 becomes 8. The && chain stops at the
        // first failed write, and then commit() is not reached.
        used = data->useItemStaminaAppear(1) && data->setTotalUseStaminaMaxUp() && data->setNowStamina(max);
        used = used && batch.commit();
        label = "itemStamina";
        break;
    }
    case SimSettingConst::ItemTypeStaminaUp: {
        const int kept = data->isKeepItemStaminaUpAppear();
        if (kept < 1)
            break;
        const int max = data->getStaminaMax();
        // Subtracting from INT_MAX keeps the test itself from overflowing. A maximum of 8 becomes
        // 12; one above INT_MAX - 4 stops at INT_MAX.
        const int raised = max > INT_MAX - ItemRules::kStaminaUpStep ? INT_MAX : max + ItemRules::kStaminaUpStep;
        engine::KeyValueStore::Batch batch;
        // Moves one item from kept to used, so the sum that canBuyStaminaUp() limits stays the
        // same: kept 1 and used 0 become 0 and 1. A use therefore frees no room for another buy.
        used = data->setItemStaminaUpAppear(data->isItemStaminaUpAppear() + 1) &&
               data->setKeepItemStaminaUpAppear(kept - 1) && data->setStaminaMax(raised);
        used = used && batch.commit();
        label = "itemStaminaUP";
        break;
    }
    case SimSettingConst::ItemTypeAllOpenChoice:
        // Needs the item owned and not yet used. The use is a single write, so no Batch is opened.
        if (!data->isItemAllOpenChoice() || data->isItemUseAllOpenChoice())
            break;
        used = data->setItemUseAllOpenChoice();
        label = "itemAllOpenChoice";
        break;
    case SimSettingConst::ItemTypeCharaOpenChoice: {
        const int r = _record->targetId;
        if (!isRelation(r) || !data->isItemCharaOpenChoice(r) || data->isItemUseCharaOpenChoice(r))
            break;
        used = data->setItemUseCharaOpenChoice(r);
        label = charaLabel(r);
        break;
    }
    default:
        break;
    }
    if (!used) {
        engine::log("ItemDialog::__useItem itemType:%d: nothing used", type);
        return false;
    }
    Ext::GoogleAnalytics::trackEvent("Item", "Use", label.c_str(), 0);
    return true;
}

void ItemDialog::__onEnd(engine::Ref*, unsigned)
{
    Dialog::DialogFrame::plainClose(this);
}

void ItemDialog::__onClose(engine::Ref*, unsigned)
{
    Dialog::DialogFrame::plainClose(this);
}

} // namespace ItemShop
