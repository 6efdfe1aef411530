#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Timers per target, per-frame updates and the run-on-main-thread queue. The director
// owns the main one and steps it once a frame; tests step it by hand.
// Every call but runOnMainThread belongs on the main thread. Targets are not retained:
// a target unschedules itself before it goes (Node does so on cleanup).
class Scheduler : public Ref {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max() - 1;

    Scheduler();
    ~Scheduler() override;

    // The scheduler the director steps (created on first use).
    static Scheduler* getMain();

    // Calls back every `interval` seconds (0: every frame) after a first wait of `delay`,
    // 1 + `repeat` times in all (REPEAT_FOREVER: until unscheduled). Scheduling the same
    // key on the same target again updates its interval, repeat and delay in place.
    void schedule(const Callback& callback, void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const Callback& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void scheduleOnce(const Callback& callback, void* target, float delay, const std::string& key);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, void* target) const;

    // A per-frame update; lower priority runs first, equal priorities in order of adding.
    void scheduleUpdate(void* target, int priority, bool paused, const Callback& update);
    void unscheduleUpdate(void* target);

    // Paused targets keep their timers and updates but do not advance them.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Any thread: queues fn to run on the main thread during the next update(), in order.
    void runOnMainThread(std::function<void()> fn);
    std::size_t pendingMainThreadCount() const;

    // One frame: updates, then timers, then the main-thread queue. dt in seconds;
    // timeScale multiplies it. Callbacks may schedule or unschedule anything.
    void update(float dt);
    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    float _timeScale = 1.0f;
    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _queue;
};

} // namespace engine
