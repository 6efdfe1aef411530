/*
 * Gives the program one replaceable source of time, read through an atomic pointer so that readers
 * need no lock. Installing a clock takes a mutex, updates the owning pointers and publishes the
 * raw pointer last. The manual clock moves only when told to and applies a fixed UTC offset
 * instead of the system's time zone. The scoped variant restores the previously installed clock
 * when destroyed, so nested scopes have to end in reverse order.
 */
#include "engine/base/Clock.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {

std::shared_ptr<Clock>& installedClock()
{
    static std::shared_ptr<Clock> clock = std::make_shared<RealClock>();
    return clock;
}

std::atomic<Clock*>& currentClock()
{
    static std::atomic<Clock*> current{installedClock().get()};
    return current;
}

// Every clock ever installed stays alive, so that a worker still reading the previous one
// never reads a freed object.
std::vector<std::shared_ptr<Clock>>& keptClocks()
{
    static std::vector<std::shared_ptr<Clock>> kept;
    return kept;
}

std::mutex& installMutex()
{
    static std::mutex m;
    return m;
}

} // namespace

Clock& Clock::current()
{
    return *currentClock().load(std::memory_order_acquire);
}

void Clock::install(std::shared_ptr<Clock> clock)
{
    // Null brings back real time, so current() is not left with a null pointer to dereference.
    if (!clock)
        clock = std::make_shared<RealClock>();
    std::lock_guard<std::mutex> lock(installMutex());
    keptClocks().push_back(clock);
    installedClock() = clock;
    // Pairs with the acquire load in current(): a thread that sees the new pointer also sees the
    // fully constructed clock.
    currentClock().store(clock.get(), std::memory_order_release);
}

std::int64_t RealClock::now() const
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::tm RealClock::localTime(std::int64_t unixSeconds) const
{
    std::tm out{};
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    localtime_r(&t, &out);
    return out;
}

std::int64_t RealClock::fromLocalTime(std::tm local) const
{
    // -1 makes mktime work out whether daylight saving applies, whatever flag the caller left in
    // the struct.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

ManualClock::ManualClock(std::int64_t start, int utcOffsetSeconds)
    : _now(start), _offset(utcOffsetSeconds)
{
}

std::int64_t ManualClock::now() const
{
    return _now.load();
}

std::tm ManualClock::localTime(std::int64_t unixSeconds) const
{
    std::tm out{};
    // Shifts the instant, then splits it as UTC: with offset 3600, instant 0 reads as 01:00 on 1
    // January 1970.
    const std::time_t t = static_cast<std::time_t>(unixSeconds + _offset.load());
    gmtime_r(&t, &out);
    out.tm_isdst = 0;
    out.tm_gmtoff = _offset.load();
    return out;
}

std::int64_t ManualClock::fromLocalTime(std::tm local) const
{
    return static_cast<std::int64_t>(timegm(&local)) - _offset.load();
}

void ManualClock::set(std::int64_t unixSeconds) { _now.store(unixSeconds); }
void ManualClock::advance(std::int64_t seconds) { _now.fetch_add(seconds); }
void ManualClock::setUtcOffset(int seconds) { _offset.store(seconds); }
int ManualClock::utcOffset() const { return _offset.load(); }

ScopedManualClock::ScopedManualClock(std::int64_t start, int utcOffsetSeconds)
    : _clock(std::make_shared<ManualClock>(start, utcOffsetSeconds))
{
    {
        // The inner block drops the mutex before install(), which locks it again; std::mutex is
        // not recursive.
        std::lock_guard<std::mutex> lock(installMutex());
        _previous = installedClock();
    }
    Clock::install(_clock);
}

ScopedManualClock::~ScopedManualClock()
{
    Clock::install(_previous);
}

} // namespace engine
