/*
 * Keeps the quest table in _questList and one row node per quest in two section vectors. Each
 * row's id is its quest's index in that table, and the same number comes back as the sender's tag
 * when a claim is made. onEnter reads the table and creates the rows, while __updateLayer gives
 * them their positions. A claim passes from the notification to __callQuestItem, which picks the
 * message, and to __updateItem, which stores the reward before it touches the rows.
 */
#include "GameLayers/QuestLayer.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/DialogBase.h"
#include "Common/DialogBaseCreator.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "Common/PointManager.h"
#include "Common/SimFunc.h"
#include "GameItems/QuestItem.h"
#include "GameItems/QuestItemCreator.h"

#include "GameItems/SubMenuHeaderItem.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalList.h"

#include <algorithm>
#include <cmath>

namespace Quest {

namespace {
const engine::Color4B kBackground(255, 232, 226, 255);
const engine::Color3B kHeaderTextColor(166, 166, 166);
constexpr int kHeaderTextSize = 23;
constexpr int kHelpPage = 6;

// A missing key yields an empty map, so lookups can be chained: a quest without "present_item"
// ends up with no item and a count of 0.
engine::VariantMap mapAt(const engine::VariantMap& map, const char* key)
{
    auto it = map.find(key);
    return it == map.end() ? engine::VariantMap() : it->second.asVariantMap();
}

std::string stringAt(const engine::VariantMap& map, const char* key)
{
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}
} // namespace

engine::Scene* QuestLayer::scene()
{
    QuestLayer* layer = create();
    if (!layer)
        return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (!scene)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

QuestLayer* QuestLayer::create()
{
    auto* layer = new QuestLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

QuestLayer::~QuestLayer() = default;

bool QuestLayer::init()
{
    if (!GameCommon::init())
        return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ccbResources/Menu/Quest/Quest.plist",
                                                                     "ccbResources/Menu/Quest/Quest.png");
    // The handler captures this, so the observers are cleared in onExit and no claim reaches a
    // screen that has left the stage.
    _questObservers.observe("SimQuestViewGetItem", [this](engine::Ref* sender) { __callQuestItem(sender); });
    return true;
}

int QuestLayer::__rewardCount(const engine::VariantMap& quest)
{
    const engine::VariantMap present = mapAt(quest, "present_item");
    auto it = present.find("count");
    // A missing count becomes 0, which __updateItem refuses as no reward.
    return it == present.end() ? 0 : it->second.asInt();
}

std::string QuestLayer::__rewardCountText(const engine::VariantMap& quest)
{
    // The rows show the amount as the table writes it; only the claim needs it as a number.
    return stringAt(mapAt(quest, "present_item"), "count");
}

std::string QuestLayer::__rewardItem(const engine::VariantMap& quest)
{
    return stringAt(mapAt(quest, "present_item"), "item");
}

engine::Node* QuestLayer::__createHeader(const char* text)
{
    engine::Sprite* header = engine::Sprite::createWithSpriteFrameName("list_title.png");
    if (!header)
        return nullptr;
    header->setAnchorPoint(engine::Vec2(0, 0));
    if (engine::Label* label = common::CommFunc::createWithFont(text, GameSettings::kGameFont, kHeaderTextSize)) {
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(engine::Vec2(20, 5));
        label->setAlignment(engine::TextHAlignment::CENTER);
        label->setColor(kHeaderTextColor);
        header->addChild(label);
    }
    return header;
}

void QuestLayer::onEnter()
{
    GameCommon::onEnter();
    common::GameManager::getInstance()->setNowViewType(kView);
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    if (auto* background = engine::LayerColor::create(kBackground, win.width, win.height)) {
        background->setIgnoreAnchorPointForPosition(false);
        background->setAnchorPoint(engine::Vec2(0, 1));
        background->setPosition(engine::Vec2(0, win.height));
        addChild(background);
    }
    createSubMenuHeader(kView, "title_que.png", this, &QuestLayer::__closeView);

    _questList = common::SimFunc::getQuestList();
    // With ads removed the list reaches the bottom of the window. Otherwise it starts above the
    // footer, cut to whole points, so 100.7 becomes 100.
    const float footer = common::DataManager::getInstance()->isAdDeleted()
                             ? 0.0f
                             : std::trunc(common::CommFunc::getFooterSpace());
    _list = engine::ScrollView::create();
    if (!_list)
        return;
    _list->setBounceEnabled(true);
    _list->setDirection(engine::ScrollView::Direction::VERTICAL);
    // What remains between header and footer: a window 1136 high with a header space of 20, a band
    // of 78 and a footer of 100 leaves 938.
    _list->setViewSize(
        engine::Size(win.width, win.height - (common::CommFunc::getHeaderSpace() + getSubMenuHeaderHeight(kHeaderHeight)) - footer));
    _list->setClippingEnabled(true);
    _list->setPosition(engine::Vec2(0, footer));
    addChild(_list);

    // Entries from an earlier onEnter would point at rows of the earlier list, and the sections
    // below are filled by appending.
    _notReceived.clear();
    _received.clear();
    // The header goes in first because __updateLayer stacks each section in vector order.
    if (engine::Node* header = __createHeader("未达成任务"))
        _notReceived.push_back({kNotReceivedHeaderId, header});
    if (engine::Node* header = __createHeader("已达成任务"))
        _received.push_back({kReceivedHeaderId, header});

    auto* data = common::DataManager::getInstance();
    for (std::size_t i = 0; i < _questList.size(); ++i) {
        const engine::VariantMap& quest = _questList[i].asVariantMap();
        const std::string key = common::SimFunc::getQuestKey(quest);
        const bool cleared = common::SimFunc::clearedQuest(quest);
        // A quest without a key has no flag to look up, so it is listed as not received.
        const bool received = !key.empty() && data->isQuestItemReceived(key.c_str());
        QuestItem* row = QuestItemCreator::createItem(questItemKey(
            received, cleared, static_cast<int>(i), stringAt(quest, "text"), __rewardCountText(quest), __rewardItem(quest)));
        // A row that cannot be made is left out without renumbering the others: if quest 3 fails,
        // the next row still carries id 4, its place in _questList.
        if (!row)
            continue;
        (received ? _received : _notReceived).push_back({static_cast<int>(i), row});
    }
    for (const auto* section : {&_notReceived, &_received})
        for (const questListKey& entry : *section)
            _list->addChild(entry.node);
}

void QuestLayer::onEnterTransitionDidFinish()
{
    GameCommon::onEnterTransitionDidFinish();
    auto* data = common::DataManager::getInstance();
    if (!data->getHelpFirstViewList(kHelpPage)) {
        // The mark is written before the help opens. If that fails the page is shown all the same,
        // and may be shown again on a later visit.
        if (!data->setHelpFirstViewList(kHelpPage, true))
            engine::log("QuestLayer: help page %d shown, but its mark was not stored", kHelpPage);
        viewHelp(kHelpPage);
    }
    __updateLayer();
}

void QuestLayer::onExit()
{
    GameCommon::onExit();
    _questObservers.clear();
}

void QuestLayer::__closeView(engine::Ref*)
{
    replaceMainGameScene();
}

void QuestLayer::__updateLayer()
{
    if (!_list)
        return;
    // The order is rebuilt from both vectors at each call, since a claim moves a row from one to
    // the other. Unreceived quests come first, each section led by its header.
    std::vector<engine::Node*> rows;
    for (const auto* section : {&_notReceived, &_received})
        for (const questListKey& entry : *section)
            rows.push_back(entry.node);
    _innerHeight = engine::VerticalList::stack(_list, rows);
    // The list opens at its top; later placements keep where the player scrolled to.
    if (!_placedOnce)
        engine::VerticalList::scrollTo(_list, engine::VerticalList::End::TOP);
    _placedOnce = true;
}

void QuestLayer::__showMessage(const char* title, const char* text)
{
    viewDialog(common::DialogBaseCreator::createCommentLayer(title, text));
}

void QuestLayer::__callQuestItem(engine::Ref* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node becomes -1 and fails the range test. The sign is tested before the
    // cast, because a negative number cast to size_t would turn into a huge one.
    const int index = node ? node->getTag() : -1;
    if (index < 0 || static_cast<std::size_t>(index) >= _questList.size()) {
        engine::log("QuestLayer::__callQuestItem: no quest %d in the table of %zu", index, _questList.size());
        return;
    }
    const engine::VariantMap& quest = _questList[static_cast<std::size_t>(index)].asVariantMap();
    const std::string key = common::SimFunc::getQuestKey(quest);
    // Tested ahead of the received flag, so an uncleared quest gets the "look at the quest"
    // message whatever its flag says.
    if (!common::SimFunc::clearedQuest(quest)) {
        __showMessage("没有接受", "请查看任务");
        return;
    }
    // An empty key is answered like a reward already received, as there is no flag under which a
    // claim could be recorded.
    if (key.empty() || common::DataManager::getInstance()->isQuestItemReceived(key.c_str())) {
        __showMessage("没有接受", "已接受");
        return;
    }
    if (!__updateItem(index)) {
        __showMessage("没有接受", "请查看任务");
        return;
    }
    __showMessage("接受了", "请查看道具界面");
}

bool QuestLayer::__updateItem(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= _questList.size())
        return false;
    const engine::VariantMap& quest = _questList[static_cast<std::size_t>(index)].asVariantMap();
    const std::string key = common::SimFunc::getQuestKey(quest);
    const std::string item = __rewardItem(quest);
    const int count = __rewardCount(quest);
    // Checked before the batch opens, so a quest without a usable reward changes no counter and no
    // flag.
    if (key.empty() || item.empty() || count <= 0) {
        engine::log("QuestLayer::__updateItem: quest %d names no reward; it is not received", index);
        return false;
    }
    auto* data = common::DataManager::getInstance();
    bool stored = false;
    {
        // The count of cleared quests, the reward and its flag: all stored or none.
        engine::KeyValueStore::Batch batch;
        // The steps run left to right and stop at the first failure, which also skips the commit.
        // "payItem" with a count of 5 adds 5 points; any other non-empty item name adds 5 stamina
        // items.
        stored = data->setTotalQuestClear() &&
                 (item == "payItem" ? common::PointManager::setAddPoint(count) : data->addItemStaminaAppear(count)) &&
                 data->setQuestItemReceived(key.c_str(), true);
        stored = stored && batch.commit();
    }
    if (!stored) {
        engine::log("QuestLayer::__updateItem: quest %d's reward was not stored; nothing is received", index);
        return false;
    }

    // The predicate also detaches the matching row from the list, so its pointer must not be used
    // afterwards; the erase below drops the entry. Headers cannot match, their ids being negative
    // while index is 0 or more.
    auto taken = std::remove_if(_notReceived.begin(), _notReceived.end(), [index](const questListKey& entry) {
        if (entry.id != index)
            return false;
        entry.node->removeFromParentAndCleanup(true);
        return true;
    });
    _notReceived.erase(taken, _notReceived.end());
    // The claimed quest gets a new row in its received state, appended after the rows already
    // there. If it cannot be made, the reward stays stored and the claim still counts as
    // successful.
    if (QuestItem* row = QuestItemCreator::createItem(
            questItemKey(true, true, index, stringAt(quest, "text"), std::to_string(count), ""))) {
        _received.push_back({index, row});
        if (_list)
            _list->addChild(row);
    }
    // Closes the gap left by the old row and places the new one; _placedOnce keeps the list from
    // jumping to its top.
    __updateLayer();
    return true;
}

} // namespace Quest
