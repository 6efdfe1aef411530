#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>

namespace engine {

// The one source of "now" in whole Unix seconds, and of local time. Everything that the
// game computes from the time of day reads it, so tests install a ManualClock and play
// days in milliseconds. now() and localTime() may run on any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t now() const = 0;
    // Broken-down local time of a Unix time (thread-safe, no shared buffer).
    virtual std::tm localTime(std::int64_t unixSeconds) const = 0;
    // Unix time of a local broken-down time (fields normalised like mktime).
    virtual std::int64_t fromLocalTime(std::tm local) const = 0;

    // The process clock (a RealClock until one is installed).
    static Clock& current();
    // Installs a clock; call on the main thread before workers start.
    static void install(std::shared_ptr<Clock> clock);
};

// time() and the machine's time zone.
class RealClock : public Clock {
public:
    std::int64_t now() const override;
    std::tm localTime(std::int64_t unixSeconds) const override;
    std::int64_t fromLocalTime(std::tm local) const override;
};

// A clock that moves only when told to, with a fixed offset from UTC for local time
// (no daylight saving).
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t start = 1767225600, int utcOffsetSeconds = 0);
    std::int64_t now() const override;
    std::tm localTime(std::int64_t unixSeconds) const override;
    std::int64_t fromLocalTime(std::tm local) const override;

    void set(std::int64_t unixSeconds);
    void advance(std::int64_t seconds);
    void setUtcOffset(int seconds);
    int utcOffset() const;

private:
    std::atomic<std::int64_t> _now;
    std::atomic<int> _offset;
};

// Installs a ManualClock for the scope and restores the previous clock after it (tests).
class ScopedManualClock {
public:
    explicit ScopedManualClock(std::int64_t start = 1767225600, int utcOffsetSeconds = 0);
    ~ScopedManualClock();
    ManualClock& clock() { return *_clock; }
    ManualClock* operator->() { return _clock.get(); }

private:
    std::shared_ptr<ManualClock> _clock;
    std::shared_ptr<Clock> _previous;
};

} // namespace engine
