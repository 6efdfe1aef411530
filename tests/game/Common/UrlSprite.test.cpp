/*
 * Checks how DataManager turns a picture address into a sprite frame, with a local HTTP server in
 * place of a real one. The first request for an address returns null and starts a transfer. The
 * response is handled on the main thread, decoded on a worker and then cached on the main thread,
 * so a later call finds the frame. The tests move through these stages by hand, by waiting for the
 * workers and updating the main scheduler in turn.
 */
#include "Common/DataManager.h"
#include "support/GameTestSupport.h"
#include "support/engine/LocalHttpServer.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/render/Image.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scheduler/Scheduler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using common::DataManager;
using engine::SpriteFrameCache;
using engine::TextureCache;
using enginetest::LocalHttpServer;

// Copies by iterator range, because the bytes of a PNG include zeros that would end a C string
// early.
std::string pngBytes(int width, int height)
{
    const std::vector<std::uint8_t> png = gametest::solidPng(width, height, 200);
    return std::string(png.begin(), png.end());
}

class UrlSpriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, so no request is sent when a proxy could get
        // between the client and the local server.
        ASSERT_TRUE(LocalHttpServer::proxyKeptOut());
        server.serve("/picture.png", {"200 OK", pngBytes(6, 4)});
        server.serve("/empty.png", {"200 OK", ""});
        server.serve("/text.png", {"200 OK", "<html>no picture here</html>"});
        // The body is a good picture, so only the status can be the reason for refusing it.
        server.serve("/missing.png", {"404 Not Found", pngBytes(6, 4)});
        server.serveOthers({"500 Internal Server Error"});
        // Runs whatever earlier tests have left in the main thread's queue, before this test
        // counts anything.
        engine::Scheduler::getMain()->update(0);
    }
    void TearDown() override
    {
        // Requests still under way must end and be handed over before the caches are emptied.
        // Otherwise a late picture could appear in the next test.
        engine::WorkerThreads::waitAll();
        engine::Scheduler::getMain()->update(0);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }

    // Lets every request end; responses wait in the main thread's queue until deliver().
    static void transfer() { engine::WorkerThreads::waitAll(); }
    // Hands the responses over, lets the pictures decode on their workers and hands those over.
    static void deliver()
    {
        // The first update handles the responses and starts the decoding, the wait lets the
        // decoding end, and the second update puts the pictures into the caches. With only one
        // update the result would still be waiting in the queue.
        engine::Scheduler::getMain()->update(0);
        engine::WorkerThreads::waitAll();
        engine::Scheduler::getMain()->update(0);
    }

    // True if either cache holds the address, so a false result also rules out a texture left
    // without its frame.
    static bool cached(const std::string& url)
    {
        return SpriteFrameCache::getInstance()->hasSpriteFrame(url) ||
               TextureCache::getInstance()->getTextureForKey(url) != nullptr;
    }

    gametest::ScopedStore store;
    DataManager* data = DataManager::getInstance();
    LocalHttpServer server;
};

TEST_F(UrlSpriteTest, TheFirstCallSendsOneRequestAndALaterCallGetsTheFrame)
{
    // The query belongs both to the request line and to the key under which the picture is cached.
    const std::string url = server.url("/picture.png?id=7");
    EXPECT_EQ(data->getUrlSprite(url), nullptr);
    transfer();
    ASSERT_EQ(server.requests().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(server.requests()[0].rfind("GET /picture.png?id=7 ", 0), 0u) << server.requests()[0];
    EXPECT_NE(server.requests()[0].find("\r\nContent-Type: image/png; charset=utf-8\r\n"), std::string::npos)
        << server.requests()[0];
    EXPECT_FALSE(cached(url)) << "the response is handled on the main thread";
    // A single update, not deliver(), so that the state between handling the response and caching
    // the picture can be seen.
    engine::Scheduler::getMain()->update(0);
    EXPECT_FALSE(cached(url)) << "the picture is decoded on a worker";
    transfer();
    EXPECT_FALSE(cached(url)) << "and kept on the main thread";

    // The decoded picture is already waiting, so the first update in deliver() caches it.
    deliver();
    engine::SpriteFrame* frame = data->getUrlSprite(url);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), TextureCache::getInstance()->getTextureForKey(url));
    // The frame covers the whole picture: origin 0, 0 and the 6 by 4 pixels served for this path.
    EXPECT_EQ(frame->getRect().origin.x, 0);
    EXPECT_EQ(frame->getRect().origin.y, 0);
    EXPECT_EQ(frame->getRect().size.width, 6);
    EXPECT_EQ(frame->getRect().size.height, 4);
    EXPECT_EQ(data->getUrlSprite(url), frame);
    transfer();
    EXPECT_EQ(server.requests().size(), 1u) << "a cached frame sends no request";
}

TEST_F(UrlSpriteTest, EveryCallBeforeTheResponseSendsAnotherRequest)
{
    const std::string url = server.url("/picture.png");
    EXPECT_EQ(data->getUrlSprite(url), nullptr);
    EXPECT_EQ(data->getUrlSprite(url), nullptr);
    transfer();
    // A request under way is not remembered, so two early calls cause two transfers.
    EXPECT_EQ(server.requests().size(), 2u);
    deliver();
    ASSERT_NE(data->getUrlSprite(url), nullptr);
    // Both responses use the same address as their key, so they end in one frame and one texture.
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 1u);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1u);
}

TEST_F(UrlSpriteTest, AnEmptyOrGifAddressIsNeverRequested)
{
    // The text ".gif" is refused anywhere in the address. That covers a query behind it and even
    // "/x.gifs/banner.png", which ends in .png.
    for (const std::string& url : {std::string(), server.url("/banner.gif"), server.url("/banner.gif?size=2"),
                                   server.url("/x.gifs/banner.png")}) {
        EXPECT_EQ(data->getUrlSprite(url), nullptr) << url;
    }
    transfer();
    deliver();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
}

// One response that must not lead to a picture, with the log output expected for it.
struct Unusable {
    const char* name;
    const char* path;
    // Log lines of the first request, and a text one of them holds.
    std::size_t lines;
    const char* fragment;
};

// GoogleTest finds this function by its name and the argument's namespace, and prints the case
// name instead of the raw bytes of the struct.
void PrintTo(const Unusable& u, std::ostream* os)
{
    *os << u.name;
}

class UrlSpriteUnusableTest : public UrlSpriteTest, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UrlSpriteUnusableTest, CachesNothingAndTheNextCallTriesAgain)
{
    engine::LogCapture log;
    const std::string url = server.url(GetParam().path);
    EXPECT_EQ(data->getUrlSprite(url), nullptr);
    transfer();
    deliver();
    EXPECT_FALSE(cached(url));
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
    EXPECT_EQ(log.lines().size(), GetParam().lines);
    // The count of matching lines equals the count of all lines, so each line that was logged is
    // about the expected problem.
    EXPECT_EQ(log.count(GetParam().fragment), GetParam().lines);
    // A failure leaves no mark on the address. The next call returns null again and sends a second
    // request.
    EXPECT_EQ(data->getUrlSprite(url), nullptr);
    transfer();
    EXPECT_EQ(server.requests().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Responses, UrlSpriteUnusableTest,
                         ::testing::Values(Unusable{"EmptyBody", "/empty.png", 0, ""},
                                           Unusable{"NoPicture", "/text.png", 1, "Image"},
                                           Unusable{"NotFound", "/missing.png", 1, "404"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UrlSpriteTest, ATextureAlreadyUnderTheAddressIsTheOneFramed)
{
    const std::string url = server.url("/picture.png");
    engine::RefPtr<engine::Image> earlier(new engine::Image);
    // Drops the reference that came with new, so the RefPtr alone keeps the image alive until the
    // test ends.
    earlier->release();
    // Four bytes per pixel, so 3 by 5 pixels need 60 bytes. The size differs from the served 6 by
    // 4, which lets the frame's rectangle show which picture was used.
    ASSERT_TRUE(earlier->initWithRawData(std::vector<std::uint8_t>(3 * 5 * 4, 90), 3, 5));
    engine::Texture2D* existing = TextureCache::getInstance()->addImage(earlier.get(), url);
    ASSERT_NE(existing, nullptr);

    EXPECT_EQ(data->getUrlSprite(url), nullptr) << "a texture alone is no frame";
    transfer();
    deliver();
    engine::SpriteFrame* frame = data->getUrlSprite(url);
    ASSERT_NE(frame, nullptr);
    // The downloaded picture does not replace the texture already stored under the address. The
    // frame is built on the existing one, hence 3 by 5 and still one texture.
    EXPECT_EQ(frame->getTexture(), existing);
    EXPECT_EQ(frame->getRect().size.width, 3);
    EXPECT_EQ(frame->getRect().size.height, 5);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1u);
}

} // namespace
