/*
 * Runs the point shop, from building its list to opening a dialog for a pressed row. init()
 * registers handlers for named notifications, and onEnter() creates the rows, which are placed
 * once the transition has finished. A press arrives as a notification whose object carries the
 * item number, pack or relation id in its tag; the handler turns that and the item table into a
 * record for the dialog. The refresh notification then makes the existing rows read the store
 * again, so the rows are found by tag and those tags must stay unique in the list.
 */
#include "GameLayers/ItemShopLayer.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/SimFunc.h"
#include "GameDialog/ItemDialog.h"
#include "GameDialog/ItemDialogCreator.h"
#include "GameDialog/ItemRules.h"
#include "GameItems/ItemShopCharaItem.h"
#include "GameItems/ItemShopCreator.h"
#include "GameItems/ItemShopItems.h"

#include "GameItems/SubMenuHeaderItem.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalList.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ItemShop {

namespace {
using SimSettingConst::ItemType;

const engine::Color4B kBackground(255, 232, 226, 255);

// A missing key gives an empty text, so an incomplete table entry does not stop a row or dialog
// from being built.
std::string stringAt(const engine::VariantMap& map, const char* key)
{
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}

// A missing key reads as 0, which for "itemPay" means a price of 0.
int intAt(const engine::VariantMap& map, const char* key)
{
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second.asInt();
}

// A table text with one printf argument. The table's texts are formats the game ships; a text
// whose conversions do not fit the argument is shown as it stands.
std::string formatInt(const std::string& format, int value)
{
    // Only a format with exactly one plain "%d" goes to snprintf. "Buy %d" with 13 gives "Buy 13",
    // while "%s", "%5d" or two conversions return the text unchanged, since one int would not
    // match them.
    int conversions = 0;
    bool integer = true;
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        // "%%" is a literal percent sign; both characters are skipped so that the second is not
        // taken for the start of a conversion.
        if (format[i + 1] == '%') {
            ++i;
            continue;
        }
        ++conversions;
        integer = integer && format[i + 1] == 'd';
    }
    if (conversions != 1 || !integer)
        return format;
    char text[255] = {};
    std::snprintf(text, sizeof text, format.c_str(), value);
    return text;
}

// Replaces the first "%s" by plain text substitution, not printf, so a percent sign inside the
// value has no effect. A text without "%s" is returned whole, before the length limit applies.
std::string formatString(const std::string& format, const std::string& value)
{
    std::string text = format;
    const std::size_t at = text.find("%s");
    if (at == std::string::npos)
        return text;
    text.replace(at, 2, value);
    // The same limit as every other filled text: 254 bytes, cut at a character boundary.
    if (text.size() > 254) {
        // In UTF-8 a continuation byte has the top bits 10, and the cut moves back until it stands
        // on a byte that starts a character. If a three-byte character starts at 253, byte 254 is
        // a continuation, so the cut becomes 253 and the whole character is dropped.
        std::size_t cut = 254;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text.resize(cut);
    }
    return text;
}

// The sender must be a node for its tag to be read; a null or other object gives -1.
int tagOf(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : -1;
}
} // namespace

engine::Scene* ItemShopLayer::scene()
{
    ItemShopLayer* layer = create();
    if (!layer)
        return nullptr;
    // The layer is already autoreleased, so it needs no delete here when the scene cannot be made.
    engine::Scene* scene = engine::Scene::create();
    if (!scene)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

ItemShopLayer* ItemShopLayer::create()
{
    auto* layer = new ItemShopLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ItemShopLayer::~ItemShopLayer() = default;

// Wraps a member function in a callable bound to this layer, so each notification can be
// registered with just its name and handler.
void ItemShopLayer::__observe(const char* name, void (ItemShopLayer::*handler)(engine::Ref*))
{
    _shopObservers.observe(name, [this, handler](engine::Ref* object) { (this->*handler)(object); });
}

bool ItemShopLayer::init()
{
    if (!GameCommon::init())
        return false;
    // The sheet is loaded here, ahead of onEnter(), so its frames are in the cache before the rows
    // are built.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ccbResources/Menu/Lime/LimeCommon.plist",
                                                                     "ccbResources/Menu/Lime/LimeCommon.png");
    __observe("SimStaminaItemBuyItem", &ItemShopLayer::__callBuyStaminaItem);
    __observe("SimItemBuyItem", &ItemShopLayer::__callBuyItem);
    __observe("SimItemUseItem", &ItemShopLayer::__callUseItem);
    __observe("SimItemBuyCharaItem", &ItemShopLayer::__callBuyCharaItem);
    __observe("SimItemUseCharaItem", &ItemShopLayer::__callUseCharaItem);
    __observe("SimItemUpdateItem", &ItemShopLayer::__callRefreshItems);
    return true;
}

// Collects all that a character row shows, and serves both the first build and each refresh, so
// the two cannot differ. The price and title come from the shared item entry; only the name, icon
// and the two flags depend on the character.
itemShopCharaItemKey ItemShopLayer::charaRecord(int relationId)
{
    const engine::VariantMap chara = common::SimFunc::toRelationTagGetCharacterList(relationId);
    auto* data = common::DataManager::getInstance();
    const bool owned = data->isItemCharaOpenChoice(relationId);
    const bool used = data->isItemUseCharaOpenChoice(relationId);
    const engine::VariantMap item = common::SimFunc::getItemText(SimSettingConst::ItemTypeCharaOpenChoice);
    const std::string title = formatString(stringAt(item, "title"), common::SimFunc::getRelationName(chara));
    return itemShopCharaItemKey(owned, used, relationId, intAt(item, "itemPay"), title,
                                used || !owned ? "0个" : "1个", common::SimFunc::getCharaLimeIcon(chara));
}

void ItemShopLayer::onEnter()
{
    GameCommon::onEnter();
    common::GameManager::getInstance()->setNowViewType(kView);
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    if (auto* background = engine::LayerColor::create(kBackground, win.width, win.height)) {
        // With the anchor at the top left, the position at the window's height makes the layer
        // hang down from the top edge and cover the window.
        background->setIgnoreAnchorPointForPosition(false);
        background->setAnchorPoint(engine::Vec2(0, 1));
        background->setPosition(engine::Vec2(0, win.height));
        addChild(background);
    }
    _list = engine::ScrollView::create();
    if (_list)
        addChild(_list);
    // The header is made before the list height is worked out, because getSubMenuHeaderHeight()
    // measures it and falls back to kHeaderHeight when there is none.
    createSubMenuHeader(kView, "title_item.png", this, &ItemShopLayer::__closeView);

    // The footer is cut to whole units, so 50.7 counts as 50, and it is 0 once ads are removed.
    // The same value is used for the list's height and its lower edge, which keeps the two in
    // step.
    const float footer = common::DataManager::getInstance()->isAdDeleted()
                             ? 0.0f
                             : std::trunc(common::CommFunc::getFooterSpace());
    // For a window 960 high, a header space of 40, a sub header of 78 and a footer of 50, the list
    // is 960 - 118 - 50 = 792 high and spans y 50 to 842.
    const float height = win.height - (common::CommFunc::getHeaderSpace() + getSubMenuHeaderHeight(kHeaderHeight)) - footer;
    engine::log("//---- containerSizeH:%f ----//", height);
    // Checked only now, so the background and header are shown even when the list could not be
    // made.
    if (!_list)
        return;
    _list->setBounceEnabled(true);
    _list->setDirection(engine::ScrollView::Direction::VERTICAL);
    _list->setViewSize(engine::Size(win.width, height));
    _list->setClippingEnabled(true);
    _list->setPosition(engine::Vec2(0, footer));

    if (ItemShopItems* items = ItemShopCreator::createItems()) {
        // This tag shares the container with the relation ids used as row tags below, so
        // kItemRowTag must stay outside their range.
        items->setTag(kItemRowTag);
        items->setAnchorPoint(engine::Vec2(0.5f, 0));
        _listHeight += items->getContentSize().height;
        _rows.push_back(items);
        _list->addChild(items);
    }
    const engine::VariantMap characters = common::SimFunc::getCharacterList();
    for (const auto& entry : characters) {
        // The list is keyed by the relation id as text, hence the conversion; characters not yet
        // opened get no row.
        const int r = std::atoi(entry.first.c_str());
        if (!common::DataManager::getInstance()->getOpenChara(r))
            continue;
        engine::log("//---- relationTag:%d ----//", r);
        ItemShopCharaItem* row = ItemShopCreator::createCharaItem(charaRecord(r));
        if (!row)
            continue;
        _listHeight += row->getContentSize().height;
        row->setAnchorPoint(engine::Vec2(0.5f, 0));
        row->setTag(r);
        _rows.push_back(row);
        _list->addChild(row);
    }
    // The scroll area is the sum of the row heights: an item row of 300 and two character rows of
    // 120 give 540.
    _list->setInnerContainerSize(engine::Size(win.width, _listHeight));
}

void ItemShopLayer::onEnterTransitionDidFinish()
{
    // The base step comes first; the rows have existed since onEnter() and only get their places
    // here.
    GameCommon::onEnterTransitionDidFinish();
    __updateLayer();
}

void ItemShopLayer::onExit()
{
    GameCommon::onExit();
    _shopObservers.clear();
}

void ItemShopLayer::__closeView(engine::Ref*)
{
    replaceMainGameScene();
}

void ItemShopLayer::__updateLayer()
{
    // From the top down without gaps, each row centred; a list shorter than the view sits at
    // its top. The list opens at its top.
    engine::VerticalList::stack(_list, _rows);
    engine::VerticalList::scrollTo(_list, engine::VerticalList::End::TOP);
}

void ItemShopLayer::__openDialog(const itemBuyAndUseKey& record)
{
    viewDialog(ItemDialogCreator::createLayer(record));
}

void ItemShopLayer::__callBuyStaminaItem(engine::Ref* sender)
{
    const int tag = tagOf(sender);
    engine::log("__callBuyStaminaItem アイテム番号:%d", tag);
    // Tags 1 and 2 are the packs of 6 and 13; any other tag is the pack of 1.
    const int pack = tag == 1 || tag == 2 ? tag : 0;
    const engine::VariantMap item = common::SimFunc::getItemText(SimSettingConst::ItemTypeStamina);
    const int price = ItemRules::packPrice(pack, intAt(item, "itemPay"));
    const int count = ItemRules::packItems(pack);
    const std::string text = formatInt(stringAt(item, "buy_description"), count);
    engine::log("buyNum:%d buyItemNum:%d text:%s ", price, count, text.c_str());
    // The first argument is 0 here and the relation id in the character handlers. The pack is
    // passed only for stamina, so that the dialog knows which size was chosen.
    __openDialog(itemBuyAndUseKey(0, price, SimSettingConst::ItemTypeStamina, BuyConfirmation, text,
                                  stringAt(item, "frame_path"), pack));
}

void ItemShopLayer::__callBuyItem(engine::Ref* sender)
{
    const int n = tagOf(sender);
    engine::log("__callBuyItem アイテム番号:%d", n);
    // Stamina is turned away here because it is sold in packs through its own handler, and the
    // character item because it needs a relation id.
    if (n != SimSettingConst::ItemTypeStaminaUp && n != SimSettingConst::ItemTypeAllOpenChoice) {
        engine::log("__callBuyItem: item %d is not sold this way", n);
        return;
    }
    const engine::VariantMap item = common::SimFunc::getItemText(n);
    __openDialog(itemBuyAndUseKey(0, intAt(item, "itemPay"), static_cast<ItemType>(n), BuyConfirmation,
                                  stringAt(item, "buy_description"), stringAt(item, "frame_path")));
}

void ItemShopLayer::__callUseItem(engine::Ref* sender)
{
    const int n = tagOf(sender);
    engine::log("__callUseItem アイテム番号:%d", n);
    // The check is a range over the enum, so it relies on the values between these two being items
    // that can be used without a character. It also ensures that the cast below receives a number
    // within that range.
    if (n < SimSettingConst::ItemTypeStamina || n > SimSettingConst::ItemTypeAllOpenChoice) {
        engine::log("__callUseItem: item %d is not used this way", n);
        return;
    }
    const engine::VariantMap item = common::SimFunc::getItemText(n);
    // The use dialog shows "description", whereas the purchase dialogs show "buy_description".
    __openDialog(itemBuyAndUseKey(0, intAt(item, "itemPay"), static_cast<ItemType>(n), UseConfirmation,
                                  stringAt(item, "description"), stringAt(item, "frame_path")));
}

void ItemShopLayer::__callBuyCharaItem(engine::Ref* sender)
{
    const int r = tagOf(sender);
    engine::log("__callBuyCharaItem relationTag:%d", r);
    const engine::VariantMap item = common::SimFunc::getItemText(SimSettingConst::ItemTypeCharaOpenChoice);
    // The relation id in the tag picks the name put into the text and the icon, while the price
    // comes from the entry shared by all characters.
    const std::string text = formatString(stringAt(item, "buy_description"), common::SimFunc::getRelationName(r));
    __openDialog(itemBuyAndUseKey(r, intAt(item, "itemPay"), SimSettingConst::ItemTypeCharaOpenChoice, BuyConfirmation,
                                  text, common::SimFunc::getCharaLimeIcon(r)));
}

void ItemShopLayer::__callUseCharaItem(engine::Ref* sender)
{
    const int r = tagOf(sender);
    engine::log("__callUseCharaItem relationTag:%d", r);
    const engine::VariantMap item = common::SimFunc::getItemText(SimSettingConst::ItemTypeCharaOpenChoice);
    const std::string text = formatString(stringAt(item, "description"), common::SimFunc::getRelationName(r));
    // This record differs from the purchase one only in the text key and in UseConfirmation.
    __openDialog(itemBuyAndUseKey(r, intAt(item, "itemPay"), SimSettingConst::ItemTypeCharaOpenChoice, UseConfirmation,
                                  text, common::SimFunc::getCharaLimeIcon(r)));
}

void ItemShopLayer::__callRefreshItems(engine::Ref*)
{
    engine::log("ItemShopLayer::__callRefreshItems");
    // The balance is updated before the list is checked, so it stays current even on a screen
    // without a list.
    setPointSubMenuHeader();
    if (!_list)
        return;
    // The rows are looked up below the inner container, since the scroll view keeps its content
    // there.
    engine::Node* container = _list->getInnerContainer();
    if (auto* items = dynamic_cast<ItemShopItems*>(container ? container->getChildByTag(kItemRowTag) : nullptr))
        items->updateView();
    const engine::VariantMap characters = common::SimFunc::getCharacterList();
    for (const auto& entry : characters) {
        const int r = std::atoi(entry.first.c_str());
        if (!common::DataManager::getInstance()->getOpenChara(r))
            continue;
        // A character opened since the screen was built has no row under its tag and is passed
        // over. The cast also guards against a node of another kind with the same tag.
        if (auto* row = dynamic_cast<ItemShopCharaItem*>(container ? container->getChildByTag(r) : nullptr))
            row->updateView(charaRecord(r));
    }
}

} // namespace ItemShop
