#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class ScrollView;
class Touch;

// Base of touch controls (ControlButton): a state, handlers per control event, and a
// swallowing one-by-one touch listener in scene-graph order, registered while the control is
// on stage. Anchor (0.5, 0.5), honoured for positioning; colour and opacity cascade to the
// children. A control inside a ScrollView hands its touches to it too, so that dragging on
// the control scrolls; once the scroll view takes a touch over, the control gets
// cancelTracking. Leaving the stage drops a tracked touch without events. Handlers are called on the main thread and may remove the control.
class Control : public Node {
public:
    // Control event bits (a handler gets exactly one bit per call).
    struct EventType {
        static constexpr unsigned TOUCH_DOWN = 1 << 0;
        static constexpr unsigned DRAG_INSIDE = 1 << 1;
        static constexpr unsigned DRAG_OUTSIDE = 1 << 2;
        static constexpr unsigned DRAG_ENTER = 1 << 3;
        static constexpr unsigned DRAG_EXIT = 1 << 4;
        static constexpr unsigned TOUCH_UP_INSIDE = 1 << 5;
        static constexpr unsigned TOUCH_UP_OUTSIDE = 1 << 6;
        static constexpr unsigned TOUCH_CANCEL = 1 << 7;
        static constexpr unsigned VALUE_CHANGED = 1 << 8;
    };
    enum class State { NORMAL = 1, HIGHLIGHTED = 2, DISABLED = 4, SELECTED = 8 };
    // (sender = the control, the one event that fired).
    using Handler = std::function<void(Ref* sender, unsigned controlEvent)>;

    bool init() override;

    // Adds a handler for every event in the mask. `target` only names the handler for removal
    // (not retained); the same target may add several handlers.
    void addTargetWithActionForControlEvents(void* target, Handler handler, unsigned controlEvents);
    // Removes the target's handlers for the events in the mask (target null: every handler).
    void removeTargetWithActionForControlEvents(void* target, unsigned controlEvents);
    // Calls the handlers of each event in the mask, in bit order, then in order of adding.
    void sendActionsForControlEvents(unsigned controlEvents);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    // DISABLED, else SELECTED, else HIGHLIGHTED, else NORMAL.
    State getState() const;

    // Whether the touch's location is on this control (see HitTest::contains).
    bool isTouchInside(Touch* touch) const;
    // Whether the control is drawn: reachable (HitTest::isReachable).
    bool hasVisibleParents() const;

    // The touch handlers its listener calls. Began claims the touch (true) or not.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // The enclosing scroll view took the touch over: stop tracking it.
    virtual void cancelTracking(Touch* touch);

    void onEnter() override;
    void onExit() override;

    // The listener while on stage (tests), or null.
    EventListenerTouchOneByOne* getTouchListener() const { return _listener.get(); }

protected:
    Control();
    ~Control() override;

    // Lays the parts out again after a change of state or content.
    virtual void needsLayout();

    // Hands one phase (ScrollView::TouchPhase) of a claimed touch to the enclosing scroll
    // view, if any; true while that view drags with the touch. Subclasses call it for every
    // phase of the touches they claimed, and cancelTracking when it turns true.
    bool forwardToScrollView(int phase, Touch* touch);

    struct Binding {
        void* target;
        Handler handler;
        unsigned events;
    };
    std::vector<Binding> _bindings;
    RefPtr<EventListenerTouchOneByOne> _listener;
    bool _enabled = true;
    bool _selected = false;
    bool _highlighted = false;
};

} // namespace engine
