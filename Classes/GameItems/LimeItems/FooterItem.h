#pragma once

#include "Common/CallBackHandler.h"
#include "Common/LayoutBacked.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

namespace Lime {

// The messenger's tab bar, read from "ccbItems/LimeFooterItem.ccbi" (node name
// "limeFooterNode"): four tabs in the menu "menuItem" (friends, talk, list and home, tagged
// with the view each leads to: 2, 3, 4 and 1) and the unread badge "talkNumBatch" on the talk
// tab, with its number "talkNum" drawn in it. The current tab shows its "on" picture, the others "off".
// A tap on a tab calls the tab handler with a node tagged with the tab's view; the home tab
// posts "SimLimeClose" instead. The handler's target is not retained. Main thread.
class FooterItem : public engine::Layer, public common::LayoutBacked<FooterItem> {
public:
    // Autoreleased, current view 2, no members yet; null on failure.
    static FooterItem* create();
    static const Table& layoutTable();

    bool init() override;
    // Repaints the tabs and the badge.
    void onEnter() override;

    void setCallBackView(const CallBackHandler& handler) { _handlerView = handler; }
    template <typename T>
    void setCallBackView(T* target, void (T::*function)(engine::Ref*))
    {
        _handlerView = CallBackHandler(target, function);
    }

    // The badge from the stored unread count ("simTalkbatch"): hidden at 0 or below, else
    // shown with the number.
    void setTalkNumBatch();
    // Sets the current view and repaints the tabs.
    void setMenuItem(int view);
    // "onMenu": a tab was tapped.
    void __onMenu(engine::Ref* sender);

    void setNowView(int view) { _nowView = view; }
    int getNowView() const { return _nowView; }
    engine::Sprite* getTalkNumBatch() const { return _talkNumBatch.get(); }
    engine::Label* getTalkNum() const { return _talkNum.get(); }
    engine::Menu* getMenu() const { return _menuItem.get(); }

protected:
    FooterItem() = default;
    ~FooterItem() override;

private:
    void __setMenuItem();
    void __talkNumBatch();

    engine::RefPtr<engine::Sprite> _talkNumBatch;
    engine::RefPtr<engine::Label> _talkNum;
    engine::RefPtr<engine::Menu> _menuItem;
    CallBackHandler _handlerView;
    int _nowView = 2;
};

} // namespace Lime
