/*
 * Fills one friend row from the stored progress and turns its buttons into notifications or a
 * change of favourite. The item data must be set before the row enters the stage, because onEnter
 * calls __fill, which derives the relation id that the button handlers later send. Character 8's
 * happy ending decides what the shared favourite and after-story button does, both when it is
 * painted and again when it is tapped. Notifications carry the id as the tag of a temporary node,
 * while a new favourite goes through the row's callback.
 */
#include "GameItems/LimeItems/FriendItem.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/SimFunc.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Scale9Sprite.h"

#include <cstdio>

namespace Lime {

namespace {
constexpr const char* kIconSheet = "ccbResources/Menu/Lime/LimeCommon.plist";
constexpr const char* kFavoriteOn = "bt_favorite_on.png";
constexpr const char* kFavoriteOff = "bt_favorite_off.png";
constexpr const char* kAfterStory = "end_after.png";
// The last character: its happy ending turns the favourite buttons into after-story buttons.
constexpr int kLastCharacter = 8;
} // namespace

FriendItem* FriendItem::create()
{
    auto* row = new FriendItem;
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

const FriendItem::Table& FriendItem::layoutTable()
{
    static const Table table = Table()
                                   .member("charaImage", &FriendItem::_charaImage)
                                   .member("listName", &FriendItem::_listName)
                                   .member("HeartNum", &FriendItem::_heartNum)
                                   .member("onAfterStory", &FriendItem::_afterStoryButton)
                                   .member("onHappyEnd", &FriendItem::_happyEndButton)
                                   .control("onHappyEnd", &FriendItem::__onHappyEnd)
                                   .control("onAfterStory", &FriendItem::__onAfterStory)
                                   .control("onCharaDetail", &FriendItem::__onCharaDetail);
    return table;
}

void FriendItem::onEnter()
{
    Layer::onEnter();
    __fill();
}

void FriendItem::__fill()
{
    // Registers the icon sheet first, so that its frames can be looked up by name when the button
    // pictures are made below.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kIconSheet);
    auto* data = common::DataManager::getInstance();
    // The id comes before the progress lookups because those for this character take it as their
    // key.
    _relationTag = common::SimFunc::getRelationID(_itemData);
    if (_listName)
        _listName->setString(common::SimFunc::getCharaName(_itemData));
    common::CommFunc::changeImage(_charaImage.get(), common::SimFunc::getCharaLimeIcon(_itemData), true);

    // The percentage is cut toward zero; under 1 % the layout's text stays.
    const int best = static_cast<int>(data->getCharaMaxParam(_relationTag));
    // For example, 57.9 is shown as "57%".
    if (best > 0 && _heartNum) {
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", best);
        _heartNum->setString(text);
    }
    if (_happyEndButton)
        _happyEndButton->setVisible(data->getHappyEndFirstClear(_relationTag));

    // Once this flag is set the shared button stands for the after-story and stays hidden until
    // this character's is unlocked. Before that it is visible for every row, and its picture tells
    // whether this character is the favourite.
    if (data->getHappyEndFirstClear(kLastCharacter)) {
        __setButtonPicture(_afterStoryButton.get(), kAfterStory);
        if (_afterStoryButton)
            _afterStoryButton->setVisible(data->getAfterStoryFirstClear(_relationTag));
    } else {
        if (_afterStoryButton)
            _afterStoryButton->setVisible(true);
        setFavoriteBtn(data->getMyFavorite() == _relationTag);
    }
}

void FriendItem::setFavoriteBtn(bool on)
{
    __setButtonPicture(_afterStoryButton.get(), on ? kFavoriteOn : kFavoriteOff);
}

void FriendItem::__setButtonPicture(engine::ControlButton* button, const std::string& frame)
{
    if (!button)
        return;
    // The name is kept for the shared button alone, since getAfterStoryPicture reports no other.
    if (button == _afterStoryButton.get())
        _afterStoryPicture = frame;
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGHLIGHTED,
                       engine::Control::State::DISABLED}) {
        // Each state gets a sprite of its own instead of sharing one.
        engine::Scale9Sprite* picture = engine::Scale9Sprite::createWithSpriteFrameName(frame);
        if (!picture) {
            engine::log("FriendItem: no picture \"%s\" for the button", frame.c_str());
            // All three states use the same frame, so the first failure ends the loop with a
            // single log line.
            return;
        }
        button->setBackgroundSpriteForState(picture, state);
    }
}

void FriendItem::__post(const char* name) const
{
    engine::RefPtr<engine::Node> node(engine::Node::create());
    if (!node)
        return;
    node->setTag(_relationTag);
    engine::NotificationCenter::getInstance().postNotification(name, node.get());
}

void FriendItem::__onHappyEnd(engine::Ref*, unsigned)
{
    __post("SimViewCharaEd03");
}

void FriendItem::__onAfterStory(engine::Ref*, unsigned)
{
    // The row handler rebuilds the list and takes this row off it: hold the row till the end.
    engine::RefPtr<FriendItem> keep(this);
    auto* data = common::DataManager::getInstance();
    // The mode is read again from the stored progress, not taken from the picture the button
    // shows.
    if (!data->getHappyEndFirstClear(kLastCharacter)) {
        // The favourite is stored before the callback, so rows rebuilt by the handler already
        // paint the new choice: __fill compares getMyFavorite with the row's own id.
        data->setMyFavorite(_relationTag);
        engine::RefPtr<engine::Node> node(engine::Node::create());
        if (node)
            node->setTag(_relationTag);
        _callBackChara.call(node.get(), "onBegin:: non _handler");
        // The member can still be read after the callback because keep holds the row, even if the
        // handler has removed it from the list.
        engine::log("FriendItem: favourite is character %d", _relationTag);
        return;
    }
    if (data->getAfterStoryFirstClear(_relationTag))
        __post("SimViewCharaEdAfter");
}

void FriendItem::__onCharaDetail(engine::Ref*, unsigned)
{
    __post("SimViewCharaDetail");
}

} // namespace Lime
