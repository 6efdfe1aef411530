/*
 * Supplies two separate random streams: a reproducible 48-bit linear congruential generator, and
 * 32-bit numbers that come from the system unless a source is installed. Both the generator's
 * value and the source sit in one state behind a recursive mutex. A Sequence holds that mutex for
 * its lifetime, so its thread can draw several numbers with no other thread's draws in between,
 * while its own calls lock it again.
 */
#include "engine/base/Random.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>

namespace engine {

namespace {

constexpr std::uint64_t kMask48 = (std::uint64_t(1) << 48) - 1;
constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr std::uint64_t kIncrement = 0xB;

struct RandomState {
    std::recursive_mutex mutex;
    // The C library's state before any srand48: the seed 0x1234ABCD330E.
    std::uint64_t x = 0x1234ABCD330EULL;
    std::function<std::uint32_t()> arc4;
};

RandomState& state()
{
    static RandomState s;
    return s;
}

std::uint64_t step(std::uint64_t x)
{
    // Unsigned overflow wraps modulo 2^64, which leaves the low 48 bits correct, so one mask at
    // the end is enough.
    return (kMultiplier * x + kIncrement) & kMask48;
}

std::uint32_t systemArc4()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 36))
    return ::arc4random();
#else
    static std::random_device device;
    return device();
#endif
}

} // namespace

void Random::srand48(long seed)
{
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    // Only the low 32 bits of the seed count; they land above a fixed low 16 bits. Seed 1 gives
    // the state 0x1330E.
    s.x = ((static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 16) | 0x330E) & kMask48;
}

long Random::lrand48()
{
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    s.x = step(s.x);
    // Keeps the top 31 of the 48 bits, so the result lies between 0 and 2^31 - 1.
    return static_cast<long>(s.x >> 17);
}

double Random::drand48()
{
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    s.x = step(s.x);
    // 48 bits fit a double's 53-bit significand, so the division is exact and the result stays
    // below 1.
    return static_cast<double>(s.x) / static_cast<double>(std::uint64_t(1) << 48);
}

std::uint32_t Random::arc4random()
{
    std::function<std::uint32_t()> source;
    {
        auto& s = state();
        std::lock_guard<std::recursive_mutex> lock(s.mutex);
        source = s.arc4;
    }
    return source ? source() : systemArc4();
}

void Random::setArc4Source(std::function<std::uint32_t()> source)
{
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    s.arc4 = std::move(source);
}

void Random::seedArc4(std::uint64_t seed)
{
    struct Seeded {
        std::mutex mutex;
        std::uint64_t x;
    };
    // Shared because arc4random() calls a copy of the function: with the state stored in the
    // lambda itself, each copy would start again from the same value.
    auto seeded = std::make_shared<Seeded>();
    seeded->x = seed;
    setArc4Source([seeded]() -> std::uint32_t {
        std::lock_guard<std::mutex> lock(seeded->mutex);
        // splitmix64
        std::uint64_t z = (seeded->x += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    });
}

Random::Sequence::Sequence()
{
    state().mutex.lock();
}

Random::Sequence::~Sequence()
{
    state().mutex.unlock();
}

std::uint64_t Random::state48()
{
    auto& s = state();
    std::lock_guard<std::recursive_mutex> lock(s.mutex);
    return s.x;
}

} // namespace engine
