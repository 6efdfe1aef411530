#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <memory>

namespace engine {

class Action;
class Node;

// Runs the actions of every node. The main manager steps itself once a frame as an update
// of Scheduler::getMain() with the lowest priority (before every other update), so it
// follows the scheduler's time scale and pause (it registers again when an action is added
// after Scheduler::unscheduleAll). Main thread only.
//
// Ownership: each running action is retained until it ends or is removed; a node with at
// least one action is retained too, so that it cannot vanish while an action runs on it.
// A node that never enters the stage keeps its paused actions (and itself) until they are
// removed.
//
// Actions may add or remove any action, and remove their own node or others, while they
// run: a removed action is stopped at once and not stepped again; an action added during a
// frame is first stepped in the next frame. Node does its part as follows: runAction calls
// addAction(action, this, !isRunning()); onEnter/resume call resumeTarget, onExit/pause call
// pauseTarget; cleanup and the destructor call removeAllActionsFromTarget.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // The manager nodes use (created on first use, lives until the process ends).
    static ActionManager* getMain();

    // Starts action on target. When the target has no action yet, `paused` says whether it
    // starts paused (a target paused through pauseTarget stays paused either way).
    // Null arguments, or an action that already runs, are refused with a log line.
    void addAction(Action* action, Node* target, bool paused);

    void removeAllActions();
    // Also forgets a pause recorded for a target without actions.
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // The first action of target with that tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);

    // The first running action of target with that tag, or null (not retained for the caller).
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    // A paused target keeps its actions but does not advance them.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // One frame of dt seconds for every action of every unpaused target.
    void update(float dt);

private:
    void scheduleOnMain();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
