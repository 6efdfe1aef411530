/*
 * Runs per-frame updates, then keyed timers, then functions queued from other threads, on each
 * update() call. Updates and timers belong to a target, an address that is compared but not
 * followed here, and share one pause state for it. While update() runs, removal only marks
 * entries, and purge() erases them when it is over, so a callback may unschedule its own timer or
 * update. Code that touches timers, updates or pause state belongs on the main thread; the queue
 * is guarded by a mutex instead.
 */
#include "engine/scheduler/Scheduler.h"

#include "engine/base/MainThread.h"

#include <algorithm>

namespace engine {

namespace {

// One keyed callback of a target. elapsed gathers scaled time towards delay while useDelay is set,
// and towards interval after that.
struct Timer {
    std::string key;
    Scheduler::Callback callback;
    float interval = 0;
    // Calls after the first: 0 means one call in all, 2 means three, and REPEAT_FOREVER sets no
    // end.
    unsigned repeat = 0;
    float delay = 0;
    float elapsed = 0;
    bool useDelay = false;
    unsigned timesExecuted = 0;
    bool removed = false;
};

struct TargetEntry {
    void* target = nullptr;
    bool paused = false;
    std::vector<std::unique_ptr<Timer>> timers;
};

// A target's per-frame callback; order settles ties between equal priorities when the list is
// sorted.
struct UpdateEntry {
    void* target = nullptr;
    int priority = 0;
    std::uint64_t order = 0;
    Scheduler::Callback callback;
    bool removed = false;
};

} // namespace

struct Scheduler::Impl {
    // Held by pointer, so that an entry keeps its address when a callback adds another and the
    // vector grows during update().
    std::vector<std::unique_ptr<TargetEntry>> targets;
    std::vector<std::unique_ptr<UpdateEntry>> updates;
    // Targets paused while they have no TargetEntry, such as those with only a per-frame update;
    // entryFor() moves the mark into the entry.
    std::vector<void*> pausedWithoutEntry;
    std::uint64_t nextOrder = 0;
    // Counts update() calls in progress; purge() does nothing until it is back at 0.
    int updating = 0;

    TargetEntry* find(void* target) const
    {
        for (const auto& t : targets)
            if (t->target == target)
                return t.get();
        return nullptr;
    }

    TargetEntry& entryFor(void* target)
    {
        if (TargetEntry* t = find(target))
            return *t;
        auto entry = std::make_unique<TargetEntry>();
        entry->target = target;
        auto it = std::find(pausedWithoutEntry.begin(), pausedWithoutEntry.end(), target);
        if (it != pausedWithoutEntry.end()) {
            entry->paused = true;
            pausedWithoutEntry.erase(it);
        }
        targets.push_back(std::move(entry));
        return *targets.back();
    }

    bool paused(void* target) const
    {
        if (const TargetEntry* t = find(target))
            return t->paused;
        return std::find(pausedWithoutEntry.begin(), pausedWithoutEntry.end(), target) != pausedWithoutEntry.end();
    }

    void purge()
    {
        if (updating)
            return;
        for (auto& t : targets)
            t->timers.erase(std::remove_if(t->timers.begin(), t->timers.end(),
                                           [](const auto& timer) { return timer->removed; }),
                            t->timers.end());
        // A paused entry stays even without timers, because it holds the pause state; the purge in
        // resumeTarget() can then drop it.
        targets.erase(std::remove_if(targets.begin(), targets.end(),
                                     [](const auto& t) { return t->timers.empty() && !t->paused; }),
                      targets.end());
        updates.erase(std::remove_if(updates.begin(), updates.end(),
                                     [](const auto& u) { return u->removed; }),
                      updates.end());
    }
};

Scheduler::Scheduler() : _impl(std::make_unique<Impl>()) {}

Scheduler::~Scheduler() = default;

Scheduler* Scheduler::getMain()
{
    static Scheduler* main = new Scheduler; // lives until the process ends
    return main;
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key)
{
    ENGINE_ASSERT_MAIN_THREAD();
    TargetEntry& entry = _impl->entryFor(target);
    // Passing false does not resume: a target that was paused stays so.
    if (paused)
        entry.paused = true;
    for (auto& timer : entry.timers) {
        // A live timer with this key is changed in place, keeping its elapsed time and call count;
        // one marked as removed is passed over, so its key can be used again at once.
        if (timer->key == key && !timer->removed) {
            timer->callback = callback;
            timer->interval = interval;
            timer->repeat = repeat;
            timer->delay = delay;
            return;
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->callback = callback;
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    // With a delay the first call waits for it instead of the interval; without one, the interval
    // has to pass first.
    timer->useDelay = delay > 0.0f;
    entry.timers.push_back(std::move(timer));
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, bool paused,
                         const std::string& key)
{
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(const Callback& callback, void* target, float delay, const std::string& key)
{
    ENGINE_ASSERT_MAIN_THREAD();
    schedule(callback, target, 0.0f, 0, delay, false, key);
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (TargetEntry* entry = _impl->find(target))
        for (auto& timer : entry->timers)
            if (timer->key == key)
                timer->removed = true;
    _impl->purge();
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (TargetEntry* entry = _impl->find(target))
        for (auto& timer : entry->timers)
            timer->removed = true;
    // Also purges the timers just marked.
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll()
{
    ENGINE_ASSERT_MAIN_THREAD();
    for (auto& entry : _impl->targets)
        for (auto& timer : entry->timers)
            timer->removed = true;
    for (auto& u : _impl->updates)
        u->removed = true;
    _impl->purge();
}

bool Scheduler::isScheduled(const std::string& key, void* target) const
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (const TargetEntry* entry = _impl->find(target))
        for (const auto& timer : entry->timers)
            if (timer->key == key && !timer->removed)
                return true;
    return false;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, const Callback& update)
{
    ENGINE_ASSERT_MAIN_THREAD();
    for (auto& u : _impl->updates) {
        if (u->target == target && !u->removed) {
            u->callback = update;
            if (u->priority != priority) {
                u->priority = priority;
                u->order = _impl->nextOrder++;
            }
            if (paused)
                pauseTarget(target);
            return;
        }
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->order = _impl->nextOrder++;
    entry->callback = update;
    _impl->updates.push_back(std::move(entry));
    // Sorts lower priorities to the front: 0, -1, 0 becomes -1 and then the two zeros in the order
    // they were added.
    std::stable_sort(_impl->updates.begin(), _impl->updates.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
    if (paused)
        pauseTarget(target);
}

void Scheduler::unscheduleUpdate(void* target)
{
    ENGINE_ASSERT_MAIN_THREAD();
    for (auto& u : _impl->updates)
        if (u->target == target)
            u->removed = true;
    _impl->purge();
}

void Scheduler::pauseTarget(void* target)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (TargetEntry* entry = _impl->find(target)) {
        entry->paused = true;
        return;
    }
    if (!_impl->paused(target))
        _impl->pausedWithoutEntry.push_back(target);
}

void Scheduler::resumeTarget(void* target)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (TargetEntry* entry = _impl->find(target))
        entry->paused = false;
    auto& list = _impl->pausedWithoutEntry;
    list.erase(std::remove(list.begin(), list.end(), target), list.end());
    _impl->purge();
}

bool Scheduler::isTargetPaused(void* target) const
{
    ENGINE_ASSERT_MAIN_THREAD();
    return _impl->paused(target);
}

void Scheduler::runOnMainThread(std::function<void()> fn)
{
    std::lock_guard<std::mutex> lock(_queueMutex);
    _queue.push_back(std::move(fn));
}

std::size_t Scheduler::pendingMainThreadCount() const
{
    std::lock_guard<std::mutex> lock(_queueMutex);
    return _queue.size();
}

void Scheduler::update(float dt)
{
    ENGINE_ASSERT_MAIN_THREAD();
    // At a time scale of 0 timers stop gathering time, while per-frame updates are still called,
    // with 0.
    dt *= _timeScale;
    ++_impl->updating;

    // Entries added while running are not run this frame; indexes stay valid because
    // removal only marks entries until the purge.
    const std::size_t updateCount = _impl->updates.size();
    for (std::size_t i = 0; i < updateCount && i < _impl->updates.size(); ++i) {
        UpdateEntry* u = _impl->updates[i].get();
        if (!u->removed && !_impl->paused(u->target)) {
            // Copied because the callback may replace u->callback through scheduleUpdate() while
            // it runs.
            Callback cb = u->callback;
            cb(dt);
        }
    }

    const std::size_t targetCount = _impl->targets.size();
    for (std::size_t t = 0; t < targetCount && t < _impl->targets.size(); ++t) {
        TargetEntry* entry = _impl->targets[t].get();
        const std::size_t timerCount = entry->timers.size();
        for (std::size_t k = 0; k < timerCount && k < entry->timers.size(); ++k) {
            // Checked before each timer, so a callback that pauses its own target also stops the
            // rest of its timers this frame; paused timers gather no time.
            if (entry->paused)
                break;
            Timer* timer = entry->timers[k].get();
            if (timer->removed)
                continue;
            timer->elapsed += dt;
            bool fire = false;
            if (timer->useDelay) {
                if (timer->elapsed >= timer->delay) {
                    fire = true;
                    timer->elapsed -= timer->delay;
                    timer->useDelay = false;
                }
            } else if (timer->elapsed >= timer->interval) {
                fire = true;
                // The rest carries over to hold the average rate: with interval 0.5 and steps of
                // 0.3, the second step reaches 0.6, fires and leaves 0.1.
                timer->elapsed -= timer->interval;
            }
            if (!fire)
                continue;
            // At most one call a frame: a long frame does not burst.
            if (timer->interval > 0 && timer->elapsed >= timer->interval)
                timer->elapsed = 0;
            ++timer->timesExecuted;
            // With repeat 2 the third call is the last. The timer is marked removed before the
            // callback runs, so the callback can schedule the same key as a new timer.
            const bool last = timer->repeat != REPEAT_FOREVER && timer->timesExecuted > timer->repeat;
            if (last)
                timer->removed = true;
            Callback cb = timer->callback;
            // Passes the nominal interval and not the time that went by; with interval 0 it passes
            // the scaled dt.
            cb(timer->interval > 0 ? timer->interval : dt);
        }
    }

    --_impl->updating;
    _impl->purge();

    std::vector<std::function<void()>> queue;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        // Taken out under the lock and run without it, so a function can queue another without a
        // deadlock; that one waits for the next update().
        queue.swap(_queue);
    }
    for (auto& fn : queue)
        fn();
}

} // namespace engine
