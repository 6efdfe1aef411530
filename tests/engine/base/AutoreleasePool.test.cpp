/*
 * Follows reference counts through a pool drain, using a counter that rises when an object is
 * destroyed.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

namespace {

struct Counted : engine::Ref {
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

} // namespace

TEST(AutoreleasePool, DrainReleasesOnceAndRetainedObjectsSurvive)
{
    int deaths = 0;
    auto* kept = new Counted(&deaths);
    kept->autorelease();
    // The first reference now belongs to the pool and this one to the test, so draining takes the
    // count from 2 to 1.
    kept->retain();
    auto* dropped = new Counted(&deaths);
    dropped->autorelease();
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(kept));
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    {
        engine::RefPtr<Counted> handle(kept);
        // The handle holds its own reference, so the object lives until the block ends.
        kept->release();
        EXPECT_EQ(deaths, 1);
    }
    EXPECT_EQ(deaths, 2);
}
