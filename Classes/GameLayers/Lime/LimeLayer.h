#pragma once

#include "Common/GameCommon.h"

#include "engine/events/Observers.h"

namespace engine {
class Event;
class Layer;
class Node;
class Scene;
class Touch;
} // namespace engine

namespace Lime {

// The messenger screen: three tabs in a container under the sub header (2 the friend list,
// 3 the talk list, 4 the player's page; each tab layer is tagged with its view), switched by
// the tab bar at the bottom, whose home tab goes back to the home screen. Once made, a tab
// layer is only shown and hidden, keeping its scroll position and content while the screen
// lives. Making the screen unlocks the after-stories that became due once character 8's
// happy ending was cleared.
//
// From init to exit it observes "SimLimeClose" (home) and "SimViewPv" (the opening-movie
// offer) and is the game manager's view-reset handler; on exit it empties the game manager's
// messenger handlers (talk-list redraw, footer badge, view reset). Main thread.
class LimeLayer : public common::GameCommon {
public:
    // Design points from the top of the design area to the top of the tab layers.
    static constexpr float kTabTop = 78;

    // A new autoreleased scene holding a new screen that opens on the view (2, 3 or 4);
    // null when the screen cannot be made.
    static engine::Scene* scene(int view);
    // The friend list.
    static engine::Scene* scene();
    // Autoreleased and initialised (current view 1 until scene sets it); null on failure.
    static LimeLayer* create();

    bool init() override;
    // View, sub header, the three tab layers (the current one shown), the tab bar and, on
    // the first entry ever, help page 3.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The screen's own touches are accepted and change nothing.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The tab bar's handler: shows the tab of the node's tag (3 talk, 4 the player's page,
    // anything else the friend list, which shows help page 2 the first time), making the tab
    // layer when it is not there, and sets the view and the header's title.
    void __setViews(engine::Ref* node);
    // "SimLimeClose": the home screen, fading.
    void __closeView(engine::Ref* sender);
    // "SimViewPv": the opening-movie offer.
    void __viewEd(engine::Ref* sender);
    // Removes every tab layer and makes the tab of the game manager's current view anew.
    void __resetAllView();

    void setNowView(int view) { _nowView = view; }
    int getNowView() const { return _nowView; }
    engine::Node* getTabContainer() const { return _tabContainer; }
    // The tab layer of the view, or null when it has not been made.
    engine::Node* getTabLayer(int view) const;

protected:
    LimeLayer() = default;
    ~LimeLayer() override;

private:
    // A new tab layer of the view, tagged with it, anchored at its top-left corner at the
    // container's origin and added to the container; null when it cannot be made.
    engine::Layer* __addTabLayer(int view);
    static engine::Layer* __createTabLayer(int view);
    void __showTab(int view, const char* title);

    engine::Node* _tabContainer = nullptr;
    int _nowView = 1;
    engine::Observers _limeObservers{this};
};

} // namespace Lime
