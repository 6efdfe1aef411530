#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/input/EventListener.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;
class Touch;

// Delivers touches and custom events to listeners, in this order: fixed priorities below 0
// (lowest first), then scene-graph listeners from the topmost drawn node down (drawing
// order: a node above its negative-z children, below its other children), then fixed
// priorities above 0. Equal places keep the order of registration. A scene-graph listener
// is reached only while its node is on stage and not paused (listeners pause and resume with
// their node and are removed when it is destroyed). Listeners added during a dispatch are
// first called in the next one; removed ones are not called again. Main thread only.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // The dispatcher nodes and the director use (lives until the process ends).
    static EventDispatcher* getMain();

    // Registration retains the listener. Null, unavailable (see checkAvailable) or already
    // registered listeners, a null node and the fixed priority 0 are refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A custom listener with fixed priority 1; returns it (owned by the dispatcher).
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    // Changes the priority of a fixed-priority listener. Scene-graph listeners keep their
    // place in drawing order: for them (and for unregistered ones) this does nothing.
    void setPriority(EventListener* listener, int fixedPriority);

    // Removal is safe at any time, also from within the listener's own callback.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeEventListenersForType(EventListener::Type type);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    // While disabled no touch reaches any listener (the director disables touches during a
    // scene transition); custom events still go out. Touches that end while disabled are
    // forgotten.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchEvent(Event* event);
    // userData is handed to the listeners as is (not owned).
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    bool hasEventListener(const std::string& listenerId) const;
    // Registered listeners (tests and tree dumps).
    std::size_t getListenerCount() const;

    // Host entry points: touches by id, with their locations in design points. Ids and points
    // must have the same length (otherwise nothing happens and a line is logged). A begin with
    // an id already down, and a move or end with an unknown id, are ignored for that id.
    void handleTouchesBegin(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void handleTouchesMove(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void handleTouchesEnd(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void handleTouchesCancel(const std::vector<int>& ids, const std::vector<Vec2>& points);
    // Touches that are down now.
    std::size_t getActiveTouchCount() const { return _touches.size(); }
    // The touch listeners that claimed the touch with this id while it is down, in the order
    // they got it (scripts check where a tap landed); empty for an id that is not down.
    std::vector<EventListener*> getTouchClaimers(int id) const;

private:
    void addListener(EventListener* listener);
    void detach(EventListener* listener);
    void compact();
    std::vector<RefPtr<EventListener>> sortedListeners(const std::string& listenerId) const;
    static bool isReachable(const EventListener* listener);
    void dispatchTouchEvent(EventTouch* event);
    void dispatchCustom(EventCustom* event);
    std::vector<EventListener*> listenersOf(Node* target, bool recursive) const;
    void forgetTouch(Touch* touch);
    void handleTouches(int phase, const std::vector<int>& ids, const std::vector<Vec2>& points);

    // In order of registration; removal during a dispatch leaves a null slot until it ends.
    std::vector<EventListener*> _listeners;
    int _dispatching = 0;
    bool _enabled = true;
    unsigned long long _nextOrder = 0;
    std::map<int, RefPtr<Touch>> _touches;
};

} // namespace engine
