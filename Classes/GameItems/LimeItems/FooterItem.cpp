/*
 * Paints the messenger's tab bar and its unread badge, and turns a tab tap into a callback or a
 * notification. The current view number drives the tabs: onEnter, setMenuItem and __onMenu lead to
 * __setMenuItem, which compares each tab's tag with that number. The badge count is read afresh
 * from DataManager on entry and on setTalkNumBatch, so a changed count shows up only after one of
 * these.
 */
#include "GameItems/LimeItems/FooterItem.h"

#include "Common/DataManager.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <cstdio>
#include <string>

namespace Lime {

namespace {

constexpr int kHomeView = 1;
// The tabs' picture names, in the menu's child order.
const char* const kTabNames[] = {"friends", "talk", "list", "home"};

// Builds the picture name from the tab's name and state: "talk" with on true gives
// "lime_talk_on.png".
engine::SpriteFrame* tabFrame(const char* name, bool on)
{
    char frame[64];
    std::snprintf(frame, sizeof frame, "lime_%s_%s.png", name, on ? "on" : "off");
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
}

} // namespace

FooterItem* FooterItem::create()
{
    auto* bar = new FooterItem;
    if (!bar->init()) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

FooterItem::~FooterItem() = default;

const FooterItem::Table& FooterItem::layoutTable()
{
    static const Table table = Table()
                                   .member("talkNumBatch", &FooterItem::_talkNumBatch)
                                   .member("talkNum", &FooterItem::_talkNum)
                                   .member("menuItem", &FooterItem::_menuItem)
                                   .menu("onMenu", &FooterItem::__onMenu);
    return table;
}

bool FooterItem::init()
{
    return engine::Layer::init();
}

void FooterItem::onEnter()
{
    engine::Layer::onEnter();
    __setMenuItem();
    __talkNumBatch();
}

void FooterItem::setMenuItem(int view)
{
    _nowView = view;
    __setMenuItem();
}

void FooterItem::__setMenuItem()
{
    // The home view repaints nothing, so the tabs keep their last pictures.
    if (_nowView == kHomeView || !_menuItem)
        return;
    std::size_t i = 0;
    for (engine::Node* child : _menuItem->getChildren()) {
        if (i >= std::size(kTabNames))
            break;
        // The name is taken before the type check, so a child of another type still uses up its
        // name and the later tabs keep theirs.
        const char* name = kTabNames[i++];
        auto* item = dynamic_cast<engine::MenuItemImage*>(child);
        if (!item)
            continue;
        const bool on = item->getTag() == _nowView;
        item->setNormalSpriteFrame(tabFrame(name, on));
        item->setDisabledSpriteFrame(tabFrame(name, on));
        // A pressed tab shows its "on" picture even when it is not the current one.
        item->setSelectedSpriteFrame(tabFrame(name, true));
    }
}

void FooterItem::setTalkNumBatch()
{
    __talkNumBatch();
}

void FooterItem::__talkNumBatch()
{
    if (!_talkNumBatch)
        return;
    const int count = common::DataManager::getInstance()->getLimeBatch();
    _talkNumBatch->setVisible(false);
    if (count <= 0)
        return;
    _talkNumBatch->setVisible(true);
    if (_talkNum) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", count);
        _talkNum->setString(text);
    }
}

void FooterItem::__onMenu(engine::Ref* sender)
{
    auto* tab = dynamic_cast<engine::Node*>(sender);
    if (!tab)
        return;
    // The view is stored before the home check, so getNowView returns 1 after a tap on home.
    _nowView = tab->getTag();
    __setMenuItem();
    if (_nowView == kHomeView) {
        engine::NotificationCenter::getInstance().postNotification("SimLimeClose");
        return;
    }
    // The reference keeps the node alive until the handler has returned; the handler can read the
    // view from its tag.
    engine::RefPtr<engine::Node> node(engine::Node::create());
    node->setTag(_nowView);
    _handlerView.call(node.get(), "onBegin:: non _handler");
}

} // namespace Lime
