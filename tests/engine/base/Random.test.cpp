#include "engine/base/Random.h"

#include <atomic>
#include <cstdlib>
#include <thread>
#include <gtest/gtest.h>

TEST(Random, Lrand48MatchesTheCLibrary)
{
    for (long seed : {0L, 1L, 1767225600L, -5L, 0x7fffffffL}) {
        ::srand48(seed);
        engine::Random::srand48(seed);
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(engine::Random::lrand48(), ::lrand48()) << "seed " << seed << " draw " << i;
        ASSERT_EQ(engine::Random::drand48(), ::drand48());
    }
}

TEST(Random, Arc4SourceCanBeScripted)
{
    std::uint32_t next = 40;
    engine::Random::setArc4Source([&] { return next++; });
    EXPECT_EQ(engine::Random::arc4random(), 40u);
    EXPECT_EQ(engine::Random::arc4random() % 100, 41u);
    engine::Random::setArc4Source(nullptr);
    // The system source again: it should not keep counting.
    bool differs = false;
    for (int i = 0; i < 8 && !differs; ++i)
        differs = engine::Random::arc4random() != 42u + static_cast<std::uint32_t>(i);
    EXPECT_TRUE(differs);
}

TEST(Random, ASequenceKeepsOtherThreadsDrawsOut)
{
    // Each worker reseeds and draws inside a Sequence; another thread drawing all the while
    // never lands inside one, so every worker sees the C library's sequence for its seed.
    std::atomic<bool> stop{false};
    std::thread noise([&] {
        while (!stop)
            engine::Random::lrand48();
    });
    for (int round = 0; round < 200; ++round) {
        long got[3];
        {
            engine::Random::Sequence sequence;
            engine::Random::srand48(round);
            for (long& g : got)
                g = engine::Random::lrand48();
        }
        ::srand48(round);
        for (long g : got)
            ASSERT_EQ(g, ::lrand48()) << "round " << round;
    }
    stop = true;
    noise.join();
}
