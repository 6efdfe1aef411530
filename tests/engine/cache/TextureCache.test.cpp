/*
 * Tests the shared TextureCache through its two ways in: pictures loaded at once, from a file or
 * from an Image under a key, and pictures decoded on worker threads. An asynchronous load passes
 * from a worker to the main scheduler's queue and its callback runs in an update(), so the tests
 * drive both halves by hand with waitAll() and update(0).
 */
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/TextureCache.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/render/Image.h"
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

std::string fixture(const std::string& name)
{
    return std::string(TEST_FIXTURES_DIR) + "/render/" + name;
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override { cache()->removeAllTextures(); }
    // The order matters: the workers end, update() runs what they queued, and then the textures
    // go. Emptying the cache first would let a late load put a texture back for the next test.
    void TearDown() override
    {
        engine::WorkerThreads::waitAll();
        engine::Scheduler::getMain()->update(0);
        cache()->unbindAllImageAsync();
        cache()->removeAllTextures();
    }
    static engine::TextureCache* cache() { return engine::TextureCache::getInstance(); }
    // Lets the decoding workers end, then runs the main thread's queue once.
    static void settle()
    {
        engine::WorkerThreads::waitAll();
        engine::Scheduler::getMain()->update(0);
    }
};

TEST_F(TextureCacheTest, LoadsAFileOnceWithItsRealSize)
{
    engine::Texture2D* first = cache()->addImage(fixture("rgba3x2.png"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPixelsWide(), 3);
    EXPECT_EQ(first->getPixelsHigh(), 2);
    // The same pointer, and the count of one below, show that the second call did not load again.
    EXPECT_EQ(cache()->addImage(fixture("rgba3x2.png")), first);
    EXPECT_EQ(cache()->getTextureForKey(fixture("rgba3x2.png")), first);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, AMissingOrBrokenFileAddsNothing)
{
    engine::LogCapture logs;
    EXPECT_EQ(cache()->addImage(fixture("nothing-here.png")), nullptr);
    // An existing file that is no picture must fail like an absent one.
    EXPECT_EQ(cache()->addImage(fixture("sheet.plist")), nullptr);
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    EXPECT_EQ(logs.count("nothing-here.png"), 1u);
    EXPECT_EQ(logs.count("sheet.plist"), 1u);
}

TEST_F(TextureCacheTest, DownloadedBytesAreDecodedOrDropped)
{
    const std::string key = "https://example.invalid/ad.png";
    engine::LogCapture logs;
    const std::string html = "<html>503</html>";
    engine::RefPtr<engine::Image> broken(new engine::Image());
    // The RefPtr holds its own reference, so the one that came with new is given back; without
    // this the image would leak.
    broken->release();
    EXPECT_FALSE(broken->initWithImageData(reinterpret_cast<const std::uint8_t*>(html.data()), html.size()));
    EXPECT_EQ(cache()->addImage(broken.get(), key), nullptr);
    EXPECT_EQ(cache()->addImage(nullptr, key), nullptr);
    EXPECT_EQ(cache()->getTextureForKey(key), nullptr);
    EXPECT_EQ(cache()->getTextureCount(), 0u);

    engine::RefPtr<engine::Image> good(new engine::Image());
    good->release();
    ASSERT_TRUE(good->initWithImageFile(fixture("rgb2x2.png")));
    engine::Texture2D* texture = cache()->addImage(good.get(), key);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache()->getTextureForKey(key), texture);

    // The texture already under the key wins over a new picture.
    engine::RefPtr<engine::Image> other(new engine::Image());
    other->release();
    ASSERT_TRUE(other->initWithImageFile(fixture("rgba3x2.png")));
    EXPECT_EQ(cache()->addImage(other.get(), key), texture);
    EXPECT_EQ(texture->getPixelsWide(), 2);

    cache()->removeTextureForKey(key);
    EXPECT_EQ(cache()->getTextureForKey(key), nullptr);
}

TEST_F(TextureCacheTest, AsyncLoadCallsBackOnTheMainThreadDuringAnUpdate)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    int calls = 0;
    engine::Texture2D* received = nullptr;
    std::thread::id callbackThread;
    const std::string path = fixture("rgba3x2.png");
    // Two requests for one path are both pending and both get their callback. The lambdas capture
    // locals by reference, so the queue must run before the test returns.
    for (int i = 0; i < 2; ++i)
        cache()->addImageAsync(path, [&](engine::Texture2D* texture) {
            ++calls;
            received = texture;
            callbackThread = std::this_thread::get_id();
        });
    EXPECT_EQ(cache()->getPendingAsyncCount(), 2u);
    engine::WorkerThreads::waitAll();
    EXPECT_EQ(calls, 0) << "the decode ends on a worker; the callback waits for the main thread";
    engine::Scheduler::getMain()->update(0);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(callbackThread, mainThread);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received, cache()->getTextureForKey(path));
    EXPECT_EQ(received->getPixelsHigh(), 2);
    EXPECT_EQ(cache()->getPendingAsyncCount(), 0u);

    // A cached path calls back the same way: later, on the main thread.
    int again = 0;
    cache()->addImageAsync(path, [&](engine::Texture2D* texture) {
        ++again;
        EXPECT_EQ(texture, received);
    });
    // Even a cached texture is not handed over at once, so the caller sees addImageAsync return
    // before its callback runs.
    EXPECT_EQ(again, 0);
    settle();
    EXPECT_EQ(again, 1);
}

TEST_F(TextureCacheTest, FailedAsyncLoadCallsBackWithNull)
{
    engine::LogCapture logs;
    bool called = false;
    // A pointer that is not null and is never dereferenced, so the null below must have come from
    // the callback.
    engine::Texture2D* received = reinterpret_cast<engine::Texture2D*>(1);
    cache()->addImageAsync(fixture("missing.png"), [&](engine::Texture2D* texture) {
        called = true;
        received = texture;
    });
    settle();
    EXPECT_TRUE(called);
    EXPECT_EQ(received, nullptr);
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    EXPECT_EQ(logs.count("missing.png"), 1u);
}

TEST_F(TextureCacheTest, UnboundAsyncLoadStillFillsTheCache)
{
    bool called = false;
    cache()->addImageAsync(fixture("rgb2x2.png"), [&](engine::Texture2D*) { called = true; });
    // Unbinding drops the callback but not the load itself.
    cache()->unbindImageAsync(fixture("rgb2x2.png"));
    settle();
    EXPECT_FALSE(called);
    EXPECT_NE(cache()->getTextureForKey(fixture("rgb2x2.png")), nullptr);
}

TEST_F(TextureCacheTest, RemovesUnusedTexturesOnly)
{
    engine::Texture2D* kept = cache()->addImage(fixture("rgb2x2.png"));
    ASSERT_NE(cache()->addImage(fixture("rgba3x2.png")), nullptr);
    // This reference from outside the cache is what makes the texture count as used; the other
    // picture has none and goes.
    engine::RefPtr<engine::Texture2D> holder(kept);
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    EXPECT_EQ(cache()->getTextureForKey(fixture("rgb2x2.png")), kept);
    EXPECT_EQ(cache()->getKeyForTexture(kept), fixture("rgb2x2.png"));
    cache()->removeTexture(kept);
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    // The cache has given up its reference and the holder's is the one left, so kept is still
    // valid here.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
}

} // namespace
