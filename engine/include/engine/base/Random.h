#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The process-wide random sources behind one facade, safe from any thread.
// srand48/lrand48/drand48 give exactly the sequences of the C library's 48-bit generator.
// arc4random comes from the system unless a test installs its own source.
class Random {
public:
    static void srand48(long seed);
    // 31-bit non-negative draw, as lrand48().
    static long lrand48();
    static double drand48();
    static std::uint32_t arc4random();

    // Replaces arc4random's source (null restores the system's). Tests.
    static void setArc4Source(std::function<std::uint32_t()> source);
    // Makes arc4random a fixed sequence for the seed (the same on every machine) until the
    // source is replaced again. Tests and scripts.
    static void seedArc4(std::uint64_t seed);
    // The generator's whole 48-bit state, for tests that compare sequences.
    static std::uint64_t state48();

    // Holds the 48-bit generator for the calling thread while it lives, so that a seed and
    // the draws after it form one sequence no other thread's draw falls into. The other
    // calls nest inside it.
    class Sequence {
    public:
        Sequence();
        ~Sequence();
        Sequence(const Sequence&) = delete;
        Sequence& operator=(const Sequence&) = delete;
    };
};

} // namespace engine
