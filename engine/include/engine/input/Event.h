#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something the event dispatcher delivers to its listeners. Events usually live on the
// caller's stack for one dispatch. Main thread.
class Event : public Ref {
public:
    enum class Type { TOUCH, CUSTOM };

    explicit Event(Type type) : _type(type) {}

    Type getType() const { return _type; }
    // No further listener gets this event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the scene-graph listener being called, or null for fixed-priority ones.
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

} // namespace engine
