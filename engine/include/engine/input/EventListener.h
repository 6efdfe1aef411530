#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <utility>

namespace engine {

class Node;

// Base of the listeners the event dispatcher calls. A listener is registered once, either in
// scene-graph order for a node or with a fixed priority; the dispatcher retains it until it
// is removed. Main thread.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, CUSTOM };

    Type getType() const { return _type; }
    // Touch listeners share one id; custom listeners have the event name as their id.
    const std::string& getListenerId() const { return _listenerId; }
    // Whether the callbacks the listener needs are set (registration refuses it otherwise).
    virtual bool checkAvailable() const = 0;

    // A disabled listener stays registered but is skipped.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Paused with its node (Node::pause, or while the node is off stage).
    bool isPaused() const { return _paused; }
    bool isRegistered() const { return _registered; }
    // The node of a scene-graph listener, or null.
    Node* getAssociatedNode() const { return _node; }
    // 0 for scene-graph listeners.
    int getFixedPriority() const { return _fixedPriority; }

protected:
    EventListener(Type type, std::string listenerId) : _type(type), _listenerId(std::move(listenerId)) {}

private:
    friend class EventDispatcher;

    Type _type;
    std::string _listenerId;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned long long _order = 0;
};

} // namespace engine
