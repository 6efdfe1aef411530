/*
 * Keeps the enabled, selected and highlighted flags of a touch control, folds them into one State
 * and passes event bits to registered handlers. The flag setters end in needsLayout, which is
 * empty here and which ControlButton defines to refresh its look. The touch methods do nothing and
 * onTouchBegan refuses the touch, so a derived control does its own tracking and calls
 * sendActionsForControlEvents.
 */
#include "engine/ui/Control.h"

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchHandlers.h"

#include <algorithm>

namespace engine {

Control::Control()
{
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    _ignoreAnchorPointForPosition = false;
}

Control::~Control()
{
    TouchHandlers::detach(this, _listener);
}

bool Control::init()
{
    if (!Node::init())
        return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// Bindings are not checked for duplicates, so a handler added twice runs twice per event.
void Control::addTargetWithActionForControlEvents(void* target, Handler handler, unsigned controlEvents)
{
    if (!handler || controlEvents == 0)
        return;
    _bindings.push_back(Binding{target, std::move(handler), controlEvents});
}

// A null target matches all bindings. Removing mask 1 from a binding with events 5 leaves 4 and
// keeps it registered; it is erased once no bits remain.
void Control::removeTargetWithActionForControlEvents(void* target, unsigned controlEvents)
{
    for (Binding& b : _bindings)
        if (!target || b.target == target)
            b.events &= ~controlEvents;
    _bindings.erase(std::remove_if(_bindings.begin(), _bindings.end(), [](const Binding& b) { return b.events == 0; }),
                    _bindings.end());
}

void Control::sendActionsForControlEvents(unsigned controlEvents)
{
    RefPtr<Control> keep(this);
    // Handlers get one bit per call, lowest first: mask 5 gives 1, then 4. The bit != 0 test ends
    // the loop when the shift moves past the top bit and yields zero.
    for (unsigned bit = 1; bit != 0 && bit <= controlEvents; bit <<= 1) {
        if (!(controlEvents & bit))
            continue;
        // A copy: handlers may add or remove handlers, or remove the control.
        const std::vector<Binding> bindings = _bindings;
        // The list is copied anew for each bit, so a handler removed during one bit may still run
        // for that bit but not for the next.
        for (const Binding& b : bindings)
            if (b.events & bit)
                b.handler(this, bit);
    }
}

void Control::setEnabled(bool enabled)
{
    _enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected)
{
    _selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted)
{
    _highlighted = highlighted;
    needsLayout();
}

// The order is a priority: a control both selected and highlighted reports SELECTED.
Control::State Control::getState() const
{
    if (!_enabled)
        return State::DISABLED;
    if (_selected)
        return State::SELECTED;
    if (_highlighted)
        return State::HIGHLIGHTED;
    return State::NORMAL;
}

bool Control::isTouchInside(Touch* touch) const
{
    return touch && HitTest::contains(this, touch->getLocation());
}

bool Control::hasVisibleParents() const
{
    return HitTest::isReachable(this);
}

bool Control::onTouchBegan(Touch*, Event*)
{
    return false;
}

void Control::onTouchMoved(Touch*, Event*) {}

void Control::onTouchEnded(Touch*, Event*) {}

void Control::onTouchCancelled(Touch*, Event*) {}

void Control::cancelTracking(Touch*) {}

void Control::needsLayout() {}

// The phase must be a ScrollView::TouchPhase value cast to int. With no enclosing view the result
// is false, meaning the touch was not taken.
bool Control::forwardToScrollView(int phase, Touch* touch)
{
    ScrollView* view = ScrollView::findEnclosing(this);
    if (!view)
        return false;
    return view->interceptTouch(static_cast<ScrollView::TouchPhase>(phase), touch);
}

void Control::onEnter()
{
    Node::onEnter();
    TouchHandlers::attach(_listener, this, true);
}

void Control::onExit()
{
    TouchHandlers::detach(this, _listener);
    Node::onExit();
}

} // namespace engine
