/*
 * Runs actions on nodes, with one entry for a target and its slots in the order of adding.
 * addAction starts an action; update steps the slots of unpaused targets and stops those that are
 * done. Removal only marks slots and entries dead; purge erases them and lets the references go
 * once no update is running, so an action may add or remove others from inside its step. A pause
 * is held in the entry, or in a separate list while the target has no actions.
 */
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {

namespace {

struct Slot {
    Action* action = nullptr; // retained while the slot is live
    bool removed = false;
    bool fresh = false; // added during the current frame
};

// At most one entry for a target is not marked removed, since addAction looks for it first. During
// an update a removed entry may sit beside a new one for the same target; each holds its own
// reference.
struct Entry {
    Node* target = nullptr; // retained while the entry has live slots
    bool paused = false;
    bool removed = false;
    std::vector<Slot> slots;

    bool hasLiveSlot() const
    {
        return std::any_of(slots.begin(), slots.end(), [](const Slot& s) { return !s.removed; });
    }
};

} // namespace

struct ActionManager::Impl {
    // Held by pointer so that an Entry* stays valid when the vector grows in the middle of an
    // update.
    std::vector<std::unique_ptr<Entry>> entries;
    // Targets paused while they had no action (not retained).
    std::vector<const Node*> pausedWithoutEntry;
    // Depth of running updates; above 0 purge does nothing, which keeps the indexes used by update
    // steady.
    int updating = 0;
    bool isMain = false;

    Entry* find(const Node* target) const
    {
        for (const auto& e : entries)
            if (!e->removed && e->target == target)
                return e.get();
        return nullptr;
    }

    bool pausedAlone(const Node* target) const
    {
        return std::find(pausedWithoutEntry.begin(), pausedWithoutEntry.end(), target) != pausedWithoutEntry.end();
    }

    void forgetPause(const Node* target)
    {
        pausedWithoutEntry.erase(std::remove(pausedWithoutEntry.begin(), pausedWithoutEntry.end(), target),
                                 pausedWithoutEntry.end());
    }

    // Marks a slot dead and stops its action; the reference goes in purge.
    static void kill(Slot& slot)
    {
        if (slot.removed)
            return;
        // Set before stop, so a call back into the manager from stop already sees the slot as
        // dead.
        slot.removed = true;
        if (slot.action->isRunning())
            slot.action->stop();
    }

    void killEntry(Entry& entry)
    {
        for (Slot& s : entry.slots)
            kill(s);
        if (entry.paused)
            pausedWithoutEntry.push_back(entry.target);
        entry.removed = true;
    }

    // Drops dead slots and entries. References are let go only after the lists are
    // consistent, since a release may destroy a node that calls back into the manager.
    void purge()
    {
        // Removals made from inside a step wait here; update calls purge again when its loop is
        // over.
        if (updating)
            return;
        // An entry whose only two slots are dead queues three releases: both actions, then the
        // target.
        std::vector<Ref*> toRelease;
        for (auto& e : entries) {
            for (Slot& s : e->slots) {
                // Actions added during the update that just ended may step from the next one.
                s.fresh = false;
                if (s.removed)
                    toRelease.push_back(s.action);
            }
            e->slots.erase(std::remove_if(e->slots.begin(), e->slots.end(), [](const Slot& s) { return s.removed; }),
                           e->slots.end());
            // When the last action of a paused target ends, the pause moves to the list, so the
            // next action added starts paused too.
            if (e->slots.empty() && !e->removed) {
                if (e->paused)
                    pausedWithoutEntry.push_back(e->target);
                e->removed = true;
            }
            if (e->removed)
                toRelease.push_back(e->target);
        }
        entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e->removed; }),
                      entries.end());
        for (Ref* r : toRelease)
            r->release();
    }
};

ActionManager::ActionManager() : _impl(std::make_unique<Impl>()) {}

ActionManager::~ActionManager()
{
    removeAllActions();
}

ActionManager* ActionManager::getMain()
{
    static ActionManager* main = [] {
        auto* manager = new ActionManager; // lives until the process ends
        manager->_impl->isMain = true;
        manager->scheduleOnMain();
        return manager;
    }();
    return main;
}

// Registering again is harmless and brings the update back after Scheduler::unscheduleAll.
void ActionManager::scheduleOnMain()
{
    Scheduler::getMain()->scheduleUpdate(this, std::numeric_limits<int>::min(), false,
                                         [this](float dt) { update(dt); });
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        log("ActionManager::addAction: null %s", action ? "target" : "action");
        return;
    }
    if (action->isRunning()) {
        log("ActionManager::addAction: the action already runs");
        return;
    }
    if (_impl->isMain)
        scheduleOnMain();
    Entry* entry = _impl->find(target);
    if (!entry) {
        auto fresh = std::make_unique<Entry>();
        fresh->target = target;
        // The paused argument counts only here, for a target without an entry; otherwise the
        // entry's own state stays. A pause remembered from before holds even when paused is false.
        fresh->paused = paused || _impl->pausedAlone(target);
        _impl->forgetPause(target);
        target->retain();
        _impl->entries.push_back(std::move(fresh));
        entry = _impl->entries.back().get();
    }
    action->retain();
    // Added from inside a step, the slot is fresh and waits for the next frame; added between
    // frames, it can step in the coming update.
    entry->slots.push_back(Slot{action, false, _impl->updating > 0});
    action->startWithTarget(target);
}

void ActionManager::removeAllActions()
{
    for (auto& e : _impl->entries)
        if (!e->removed)
            _impl->killEntry(*e);
    _impl->pausedWithoutEntry.clear();
    _impl->purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    if (Entry* entry = _impl->find(target)) {
        for (Slot& s : entry->slots)
            Impl::kill(s);
        // Marking the entry here keeps purge from remembering its pause, so unlike the removal of
        // single actions this also ends the pause.
        entry->removed = true;
    }
    _impl->forgetPause(target);
    _impl->purge();
}

void ActionManager::removeAction(Action* action)
{
    if (!action)
        return;
    for (auto& e : _impl->entries) {
        if (e->removed)
            continue;
        for (Slot& s : e->slots) {
            if (s.action == action && !s.removed) {
                Impl::kill(s);
                // purge may erase the very entry and slot being walked, so the loop must not go on
                // after it.
                _impl->purge();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    if (Entry* entry = _impl->find(target)) {
        // Kills just the first live match in the order of adding; a second action with the same
        // tag goes on.
        for (Slot& s : entry->slots) {
            if (!s.removed && s.action->getTag() == tag) {
                Impl::kill(s);
                break;
            }
        }
    }
    _impl->purge();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    if (Entry* entry = _impl->find(target))
        for (Slot& s : entry->slots)
            if (!s.removed && s.action->getTag() == tag)
                Impl::kill(s);
    _impl->purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (const Entry* entry = _impl->find(target))
        for (const Slot& s : entry->slots)
            if (!s.removed && s.action->getTag() == tag)
                return s.action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const Entry* entry = _impl->find(target);
    if (!entry)
        return 0;
    return static_cast<std::size_t>(
        std::count_if(entry->slots.begin(), entry->slots.end(), [](const Slot& s) { return !s.removed; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const
{
    std::size_t n = 0;
    for (const auto& e : _impl->entries)
        if (!e->removed)
            n += getNumberOfRunningActionsInTarget(e->target);
    return n;
}

void ActionManager::pauseTarget(Node* target)
{
    if (Entry* entry = _impl->find(target))
        entry->paused = true;
    else if (target && !_impl->pausedAlone(target))
        _impl->pausedWithoutEntry.push_back(target);
}

void ActionManager::resumeTarget(Node* target)
{
    if (Entry* entry = _impl->find(target))
        entry->paused = false;
    _impl->forgetPause(target);
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    if (const Entry* entry = _impl->find(target))
        return entry->paused;
    return _impl->pausedAlone(target);
}

void ActionManager::update(float dt)
{
    ++_impl->updating;
    // The count is fixed up front, so entries added by a step are first visited next frame.
    const std::size_t entryCount = _impl->entries.size();
    for (std::size_t i = 0; i < entryCount; ++i) {
        Entry* entry = _impl->entries[i].get();
        if (entry->removed || entry->paused)
            continue;
        RefPtr<Node> keepTarget(entry->target);
        for (std::size_t j = 0; j < entry->slots.size(); ++j) {
            // An earlier step may have paused the target or removed all its actions, which ends
            // its turn for this frame at once.
            if (entry->removed || entry->paused)
                break;
            if (entry->slots[j].removed || entry->slots[j].fresh)
                continue;
            RefPtr<Action> keep(entry->slots[j].action);
            keep->step(dt);
            // The slot vector may have grown during the step; index again.
            Slot& slot = entry->slots[j];
            // An action removed during its own step is already dead and needs no second kill.
            if (!slot.removed && keep->isDone())
                Impl::kill(slot);
        }
    }
    --_impl->updating;
    _impl->purge();
}

} // namespace engine
