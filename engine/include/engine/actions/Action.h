#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. An action runs on one node at a time: the action
// manager starts it with startWithTarget, steps it once a frame until isDone, then stops it.
// The target is not retained by the action (the manager retains it while the action runs).
// Main thread only.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy with the same parameters, not running (autoreleased).
    virtual Action* clone() const = 0;

    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Detaches the action from its node; a composite also stops the child that runs.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt);
    // Applies the state at progress t (0 at the start, 1 at the end; eased values may
    // leave that range in between).
    virtual void update(float t);

    // The node the action runs on now, or null when it is not running.
    Node* getTarget() const { return _target; }
    // The node the action last started on (kept after stop).
    Node* getOriginalTarget() const { return _originalTarget; }
    bool isRunning() const { return _target != nullptr; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

} // namespace engine
