/*
 * Draws one quest row from its stored record and reports a press on its button. The record is put
 * in after creation and read each time the row has finished entering the stage, so a change made
 * while it is on stage shows only at the next entry. The record's received and cleared flags
 * decide colour, button picture and visibility.
 */
#include "GameItems/QuestItem.h"

#include "Common/CommFunc.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace Quest {

namespace {
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGrey(166, 166, 166);
const engine::Color3B kTextColor(66, 66, 66);
const engine::Vec2 kTextPosition(14, 46);
} // namespace

QuestItem* QuestItem::create()
{
    auto* row = new QuestItem;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool QuestItem::init()
{
    return Node::init();
}

// "onQuestBtn" binds the button itself, "onQuest" its press.
const QuestItem::Table& QuestItem::layoutTable()
{
    static const Table table = Table()
                                   .member("listBg", &QuestItem::_listBg)
                                   .member("onQuestBtn", &QuestItem::_onQuestBtn)
                                   .member("listName", &QuestItem::_listName)
                                   .member("listNum", &QuestItem::_listNum)
                                   .member("listItem", &QuestItem::_listItem)
                                   .control("onQuest", &QuestItem::__onQuest);
    return table;
}

void QuestItem::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    __updateView();
}

void QuestItem::__updateView()
{
    // A row without a record keeps the look the layout gave it.
    if (!_record)
        return;
    const bool received = _record->received;
    if (_listBg)
        _listBg->setColor(received ? kGrey : kWhite);
    // A received row hides its button below, so the button's picture is left as it is.
    if (!received && _onQuestBtn) {
        const char* picture = _record->cleared ? "pre_2.png" : "pre_1.png";
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture)) {
            // The four states get the same picture, so pressing or disabling the button does not
            // bring back one from the layout.
            for (engine::Control::State state : {engine::Control::State::NORMAL, engine::Control::State::HIGHLIGHTED,
                                                 engine::Control::State::SELECTED, engine::Control::State::DISABLED})
                _onQuestBtn->setBackgroundSpriteFrameForState(frame, state);
        } else {
            engine::log("QuestItem: no sprite frame %s", picture);
        }
    }
    if (_listItem)
        common::CommFunc::changeImage(_listItem.get(), _record->rewardItem == "staminaItem" ? "pre_b.png" : "pre_a.png",
                                      true);
    if (_listNum)
        _listNum->setString(_record->rewardCount);
    for (engine::Node* node : {static_cast<engine::Node*>(_listItem.get()), static_cast<engine::Node*>(_listNum.get()),
                               static_cast<engine::Node*>(_onQuestBtn.get())})
        if (node)
            node->setVisible(!received);
    // The text is drawn by _textLabel instead, also when the quest is received.
    if (_listName)
        _listName->setVisible(false);
    // Drawn once: a row that comes back on stage keeps its text.
    if (!_textLabel) {
        // Made from the first record drawn; a record set later changes the other parts of the row
        // but not this text.
        _textLabel = engine::Label::createWithSystemFont(_record->text, "", kTextSize, engine::Size::ZERO,
                                                         engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
        if (_textLabel) {
            _textLabel->setColor(kTextColor);
            // Left edge, half height: the text grows to the right from x 14 and stays centred on y
            // 46.
            _textLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
            _textLabel->setPosition(kTextPosition);
            addChild(_textLabel.get());
        }
    }
}

void QuestItem::__onQuest(engine::Ref*, unsigned)
{
    engine::Node* node = engine::Node::create();
    if (!_record || !node)
        return;
    node->setTag(_record->questIndex);
    engine::NotificationCenter::getInstance().postNotification("SimQuestViewGetItem", node);
}

} // namespace Quest
