/*
 * Delivers touches and named custom events to registered listeners. Registration retains a
 * listener in one list, and each dispatch works on a sorted copy that holds its own references, so
 * callbacks may add or remove listeners while it runs. Touches enter through handleTouches, which
 * maps ids to Touch objects; a listener that accepts a touch at its beginning is then a claimer,
 * and later phases go to claimers only. The removal methods go through detach, which leaves null
 * slots during a dispatch for compact to drop afterwards.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventTouch.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// The values index the codes table in handleTouches, so both must keep the same order.
enum Phase { BEGIN, MOVE, END, CANCEL };

// Zero marks a node-bound listener. The fixed-priority methods refuse it, so a registered listener
// cannot slip from one kind to the other.
bool isSceneGraph(const EventListener* listener)
{
    return listener->getFixedPriority() == 0;
}

// Visit order of every node below root: negative-z children, the node, then the others.
void numberInDrawingOrder(const Node* node, std::unordered_map<const Node*, long>& order, long& counter)
{
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    // Stops at the first child with z of 0 or more, so the children must already be sorted by z.
    // For a root with children at z -1, 0 and 2, the first child gets 0, the root 1, and the
    // others 2 and 3.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawingOrder(children[i], order, counter);
    order[node] = counter++;
    for (; i < children.size(); ++i)
        numberInDrawingOrder(children[i], order, counter);
}

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    for (EventListener* listener : _listeners) {
        if (!listener)
            continue;
        // Others may still hold the listener, so it is marked as unregistered before the
        // dispatcher gives up its reference.
        listener->_registered = false;
        listener->_node = nullptr;
        listener->release();
    }
}

EventDispatcher* EventDispatcher::getMain()
{
    static EventDispatcher* main = new EventDispatcher; // lives until the process ends
    return main;
}

void EventDispatcher::addListener(EventListener* listener)
{
    ENGINE_ASSERT_MAIN_THREAD();
    // This is the reference that detach or the destructor releases.
    listener->retain();
    listener->_registered = true;
    listener->_order = _nextOrder++;
    _listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!listener || !node) {
        log("EventDispatcher::addEventListenerWithSceneGraphPriority: null %s", listener ? "node" : "listener");
        return;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher::addEventListenerWithSceneGraphPriority: listener \"%s\" lacks its callback",
            listener->getListenerId().c_str());
        return;
    }
    if (listener->_registered) {
        log("EventDispatcher::addEventListenerWithSceneGraphPriority: listener \"%s\" is already registered",
            listener->getListenerId().c_str());
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    // A listener added to a node that is not running yet starts paused, and isReachable rejects it
    // until resumeEventListenersForTarget clears the flag.
    listener->_paused = !node->isRunning() || node->getScheduler()->isTargetPaused(node);
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (!listener) {
        log("EventDispatcher::addEventListenerWithFixedPriority: null listener");
        return;
    }
    if (fixedPriority == 0) {
        log("EventDispatcher::addEventListenerWithFixedPriority: priority 0 is kept for scene-graph listeners");
        return;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher::addEventListenerWithFixedPriority: listener \"%s\" lacks its callback",
            listener->getListenerId().c_str());
        return;
    }
    if (listener->_registered) {
        log("EventDispatcher::addEventListenerWithFixedPriority: listener \"%s\" is already registered",
            listener->getListenerId().c_str());
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    addListener(listener);
}

// Priority 1 places the listener behind negative priorities and scene-graph listeners. An empty
// callback gives null; otherwise the dispatcher's reference keeps the listener alive until it is
// removed.
EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    if (!listener)
        return nullptr;
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority)
{
    if (!listener || !listener->_registered || isSceneGraph(listener))
        return;
    if (fixedPriority == 0) {
        log("EventDispatcher::setPriority: priority 0 is kept for scene-graph listeners");
        return;
    }
    // No re-sort is needed, because sortedListeners reads the priorities afresh; a dispatch
    // already running keeps its old order.
    listener->_fixedPriority = fixedPriority;
}

void EventDispatcher::detach(EventListener* listener)
{
    if (!listener || !listener->_registered)
        return;
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end())
        return;
    listener->_registered = false;
    listener->_node = nullptr;
    // Claims are dropped so that a listener added again later does not carry on with touches from
    // its earlier registration.
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches.clear();
    // During a dispatch the slot is only nulled, which is why the walks over _listeners test for
    // null.
    if (_dispatching)
        *it = nullptr;
    else
        _listeners.erase(it);
    // A listener being called is kept alive by the dispatch's own reference.
    listener->release();
}

void EventDispatcher::compact()
{
    // _dispatching is a depth, since a callback can dispatch another event. It reaches zero only
    // when the outermost dispatch ends.
    if (_dispatching)
        return;
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), nullptr), _listeners.end());
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    ENGINE_ASSERT_MAIN_THREAD();
    detach(listener);
}

std::vector<EventListener*> EventDispatcher::listenersOf(Node* target, bool recursive) const
{
    std::vector<EventListener*> found;
    if (!target)
        return found;
    std::vector<const Node*> nodes{target};
    // Breadth-first walk that appends to the vector it is reading, so it goes by index: push_back
    // could invalidate iterators. Without recursive, only the target itself is searched.
    for (std::size_t i = 0; recursive && i < nodes.size(); ++i)
        for (const Node* child : nodes[i]->getChildren())
            nodes.push_back(child);
    for (EventListener* listener : _listeners)
        if (listener && listener->_node && std::find(nodes.begin(), nodes.end(), listener->_node) != nodes.end())
            found.push_back(listener);
    return found;
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive)
{
    ENGINE_ASSERT_MAIN_THREAD();
    for (EventListener* listener : listenersOf(target, recursive))
        detach(listener);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    ENGINE_ASSERT_MAIN_THREAD();
    // Matches are collected first because detach may erase from _listeners, which would break a
    // loop over it.
    std::vector<EventListener*> found;
    for (EventListener* listener : _listeners)
        if (listener && listener->getType() == EventListener::Type::CUSTOM && listener->getListenerId() == eventName)
            found.push_back(listener);
    for (EventListener* listener : found)
        detach(listener);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    ENGINE_ASSERT_MAIN_THREAD();
    std::vector<EventListener*> found;
    for (EventListener* listener : _listeners)
        if (listener && listener->getType() == type)
            found.push_back(listener);
    for (EventListener* listener : found)
        detach(listener);
}

void EventDispatcher::removeAllEventListeners()
{
    ENGINE_ASSERT_MAIN_THREAD();
    std::vector<EventListener*> found;
    for (EventListener* listener : _listeners)
        if (listener)
            found.push_back(listener);
    for (EventListener* listener : found)
        detach(listener);
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive)
{
    for (EventListener* listener : listenersOf(target, recursive))
        listener->_paused = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive)
{
    for (EventListener* listener : listenersOf(target, recursive))
        listener->_paused = false;
}

// Decides whether a listener may be called right now. The dispatch loops ask just before a call,
// because an earlier callback may have removed, disabled or paused the listener after the list was
// sorted.
bool EventDispatcher::isReachable(const EventListener* listener)
{
    if (!listener->_registered || !listener->_enabled || listener->_paused)
        return false;
    return !isSceneGraph(listener) || (listener->_node && listener->_node->isRunning());
}

// Builds the call order: negative fixed priorities ascending, then scene-graph listeners from the
// topmost node down, then positive priorities ascending. Listeners with priorities 5, -1, 0, 2 and
// -3 come out as -3, -1, 0, 2, 5.
std::vector<RefPtr<EventListener>> EventDispatcher::sortedListeners(const std::string& listenerId) const
{
    std::vector<EventListener*> below, graph, above;
    for (EventListener* listener : _listeners) {
        if (!listener || listener->getListenerId() != listenerId)
            continue;
        if (isSceneGraph(listener))
            graph.push_back(listener);
        else if (listener->_fixedPriority < 0)
            below.push_back(listener);
        else
            above.push_back(listener);
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    };
    // Stable sorting keeps registration order among equal priorities.
    std::stable_sort(below.begin(), below.end(), byPriority);
    std::stable_sort(above.begin(), above.end(), byPriority);

    if (!graph.empty()) {
        std::unordered_map<const Node*, long> order;
        std::vector<const Node*> roots;
        for (const EventListener* listener : graph) {
            const Node* node = listener->_node;
            if (!node || !node->isRunning())
                continue;
            // Numbering starts at the top ancestor. Each root is visited once and all share one
            // counter, so numbers stay unique across separate trees.
            while (node->getParent())
                node = node->getParent();
            if (std::find(roots.begin(), roots.end(), node) == roots.end())
                roots.push_back(node);
        }
        long counter = 0;
        for (const Node* root : roots)
            numberInDrawingOrder(root, order, counter);
        auto place = [&order](const EventListener* listener) {
            auto it = order.find(listener->_node);
            // -1 is below every drawing number, so listeners whose node was not numbered go last.
            return it == order.end() ? -1L : it->second;
        };
        // The highest number is drawn last and lies on top, so it comes first: nodes numbered 0 to
        // 3 are served as 3, 2, 1, 0. Several listeners on one node stay in registration order.
        std::stable_sort(graph.begin(), graph.end(),
                         [&place](const EventListener* a, const EventListener* b) { return place(a) > place(b); });
    }

    std::vector<RefPtr<EventListener>> sorted;
    sorted.reserve(below.size() + graph.size() + above.size());
    for (EventListener* listener : below)
        sorted.emplace_back(listener);
    for (EventListener* listener : graph)
        sorted.emplace_back(listener);
    for (EventListener* listener : above)
        sorted.emplace_back(listener);
    return sorted;
}

void EventDispatcher::dispatchEvent(Event* event)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!event)
        return;
    if (event->getType() == Event::Type::TOUCH)
        dispatchTouchEvent(static_cast<EventTouch*>(event));
    else
        dispatchCustom(static_cast<EventCustom*>(event));
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    ENGINE_ASSERT_MAIN_THREAD();
    // The event lives on the stack, so a listener must not keep the pointer after its callback
    // returns.
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchCustom(&event);
}

void EventDispatcher::dispatchCustom(EventCustom* event)
{
    ++_dispatching;
    for (const RefPtr<EventListener>& ref : sortedListeners(event->getEventName())) {
        EventListener* listener = ref.get();
        // An event name may equal the id of another kind of listener, so the type is checked
        // before the cast below.
        if (listener->getType() != EventListener::Type::CUSTOM || !isReachable(listener))
            continue;
        event->setCurrentTarget(listener->_node);
        static_cast<EventListenerCustom*>(listener)->_callback(event);
        if (event->isStopped())
            break;
    }
    // The depth must drop first, as compact does nothing while it is above zero.
    --_dispatching;
    compact();
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    // Custom events do not pass this check. handleTouches keeps its id table current meanwhile,
    // but a touch begun while disabled gains no claimers, so its later phases reach nobody.
    if (!_enabled)
        return;
    const EventTouch::EventCode code = event->getEventCode();
    const bool finishing = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
    ++_dispatching;
    // One sorted list serves all touches of the event. A listener removed during the first touch
    // is still in it, and the _registered test skips it for the rest.
    const std::vector<RefPtr<EventListener>> listeners = sortedListeners(EventListenerTouchOneByOne::LISTENER_ID);
    for (Touch* touch : event->getTouches()) {
        for (const RefPtr<EventListener>& ref : listeners) {
            if (ref->getType() != EventListener::Type::TOUCH_ONE_BY_ONE || !ref->_registered)
                continue;
            auto* listener = static_cast<EventListenerTouchOneByOne*>(ref.get());
            bool claimed = false;
            if (code == EventTouch::EventCode::BEGAN) {
                if (!isReachable(listener) || !listener->onTouchBegan)
                    continue;
                event->setCurrentTarget(listener->_node);
                claimed = listener->onTouchBegan(touch, event);
                // The callback may have removed its own listener. The claim is then not stored,
                // since detach has already cleared the list, but the returned true still counts
                // for swallowing below.
                if (claimed && listener->_registered)
                    listener->_claimedTouches.push_back(touch);
            } else {
                // Only listeners that returned true when this same Touch object began see its
                // later phases.
                auto& mine = listener->_claimedTouches;
                if (std::find(mine.begin(), mine.end(), touch) == mine.end())
                    continue;
                // Set before the reachability test, so a paused claimer that swallows still blocks
                // those behind it.
                claimed = true;
                if (isReachable(listener)) {
                    event->setCurrentTarget(listener->_node);
                    const auto& callback = code == EventTouch::EventCode::MOVED   ? listener->onTouchMoved
                                           : code == EventTouch::EventCode::ENDED ? listener->onTouchEnded
                                                                                  : listener->onTouchCancelled;
                    if (callback)
                        callback(touch, event);
                }
                // The claim ends even when the callback was skipped.
                if (finishing)
                    mine.erase(std::remove(mine.begin(), mine.end(), touch), mine.end());
            }
            // Swallowing ends the round for this touch only; the next touch starts again at the
            // first listener, while a stopped event ends both loops. If A comes before B and both
            // claim without swallowing, both get the moves; if A claims and swallows, B is not
            // offered the touch.
            if (event->isStopped() || (claimed && listener->_swallowTouches))
                break;
        }
        if (event->isStopped())
            break;
    }
    --_dispatching;
    compact();
}

// dispatchTouchEvent drops a claim only when its loop reaches the listener. This sweep also covers
// touches cut short by a stop, a swallow or the disabled state.
void EventDispatcher::forgetTouch(Touch* touch)
{
    for (EventListener* listener : _listeners) {
        if (!listener || listener->getType() != EventListener::Type::TOUCH_ONE_BY_ONE)
            continue;
        auto& claimed = static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches;
        claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
    }
}

void EventDispatcher::handleTouches(int phase, const std::vector<int>& ids, const std::vector<Vec2>& points)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (ids.size() != points.size()) {
        log("EventDispatcher::handleTouches: %zu ids but %zu points", ids.size(), points.size());
        return;
    }
    // Finished touches leave _touches before the dispatch, so these references keep them alive
    // until forgetTouch has run.
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> touches;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto it = _touches.find(ids[i]);
        // A begin for an id still in the table is skipped, as is a move, end or cancel for an
        // unknown one; the other touches of the call go on.
        if (phase == BEGIN) {
            if (it != _touches.end())
                continue;
            RefPtr<Touch> touch(Touch::create(ids[i], points[i]));
            _touches.emplace(ids[i], touch);
            held.push_back(touch);
        } else {
            if (it == _touches.end())
                continue;
            RefPtr<Touch> touch = it->second;
            touch->setLocation(points[i]);
            held.push_back(touch);
            // Erased before the callbacks run, so during them the id is free again and
            // getTouchClaimers returns nothing for it.
            if (phase == END || phase == CANCEL)
                _touches.erase(it);
        }
        touches.push_back(held.back().get());
    }
    if (touches.empty())
        return;
    static const EventTouch::EventCode codes[] = {EventTouch::EventCode::BEGAN, EventTouch::EventCode::MOVED,
                                                  EventTouch::EventCode::ENDED, EventTouch::EventCode::CANCELLED};
    EventTouch event(codes[phase], touches);
    dispatchTouchEvent(&event);
    if (phase == END || phase == CANCEL)
        for (Touch* touch : touches)
            forgetTouch(touch);
}

// Lists the claimers in dispatch order, or nothing for an id that is not in _touches. The pointers
// carry no reference, since the sorted copy is gone on return.
std::vector<EventListener*> EventDispatcher::getTouchClaimers(int id) const
{
    std::vector<EventListener*> out;
    const auto it = _touches.find(id);
    if (it == _touches.end())
        return out;
    for (const RefPtr<EventListener>& ref : sortedListeners(EventListenerTouchOneByOne::LISTENER_ID)) {
        if (ref->getType() != EventListener::Type::TOUCH_ONE_BY_ONE || !ref->_registered)
            continue;
        const auto& claimed = static_cast<EventListenerTouchOneByOne*>(ref.get())->_claimedTouches;
        if (std::find(claimed.begin(), claimed.end(), it->second.get()) != claimed.end())
            out.push_back(ref.get());
    }
    return out;
}

void EventDispatcher::handleTouchesBegin(const std::vector<int>& ids, const std::vector<Vec2>& points)
{
    handleTouches(BEGIN, ids, points);
}

void EventDispatcher::handleTouchesMove(const std::vector<int>& ids, const std::vector<Vec2>& points)
{
    handleTouches(MOVE, ids, points);
}

void EventDispatcher::handleTouchesEnd(const std::vector<int>& ids, const std::vector<Vec2>& points)
{
    handleTouches(END, ids, points);
}

void EventDispatcher::handleTouchesCancel(const std::vector<int>& ids, const std::vector<Vec2>& points)
{
    handleTouches(CANCEL, ids, points);
}

bool EventDispatcher::hasEventListener(const std::string& listenerId) const
{
    return std::any_of(_listeners.begin(), _listeners.end(), [&listenerId](const EventListener* listener) {
        return listener && listener->getListenerId() == listenerId;
    });
}

// Slots nulled during a running dispatch are left out, so the count also holds inside a callback.
std::size_t EventDispatcher::getListenerCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_listeners.begin(), _listeners.end(), [](const EventListener* l) { return l != nullptr; }));
}

} // namespace engine
