#include "Common/DataManager.h"
#include "support/GameTestSupport.h"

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
#include <cstdlib>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using common::DataManager;
using engine::SpriteFrameCache;
using engine::TextureCache;

// The server is local: no proxy of the environment may stand in its way. Set before main,
// while no worker reads the environment.
const bool noProxy = ::setenv("no_proxy", "127.0.0.1", 1) == 0 && ::setenv("NO_PROXY", "127.0.0.1", 1) == 0;

std::string pngBytes(int width, int height)
{
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4, 200);
    engine::RefPtr<engine::Image> image(new engine::Image);
    image->release();
    image->initWithRawData(std::move(rgba), width, height);
    const std::vector<std::uint8_t> png = image->encodePng();
    return std::string(png.begin(), png.end());
}

// An HTTP/1.0 server on 127.0.0.1 that answers one connection at a time from a table of
// paths, and keeps the requests it was sent.
class PictureServer {
public:
    struct Reply {
        std::string status;
        std::string body;
    };

    PictureServer()
    {
        _listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listen, 16) != 0 ||
            ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            ADD_FAILURE() << "cannot start the picture server";
        _port = ntohs(addr.sin_port);
        _replies["/picture.png"] = {"200 OK", pngBytes(6, 4)};
        _replies["/empty.png"] = {"200 OK", ""};
        _replies["/text.png"] = {"200 OK", "<html>no picture here</html>"};
        _replies["/missing.png"] = {"404 Not Found", pngBytes(6, 4)};
        _thread = std::thread([this] { serve(); });
    }

    ~PictureServer()
    {
        ::shutdown(_listen, SHUT_RDWR);
        _thread.join();
        ::close(_listen);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    std::vector<std::string> requests() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _requests;
    }

private:
    void serve()
    {
        for (;;) {
            const int fd = ::accept4(_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                return;
            std::string request;
            char buffer[4096];
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                request.append(buffer, std::size_t(n));
            }
            const std::size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            Reply reply{"500 Internal Server Error", ""};
            {
                std::lock_guard<std::mutex> lock(_mutex);
                _requests.push_back(request);
                if (auto it = _replies.find(path.substr(0, path.find('?'))); it != _replies.end())
                    reply = it->second;
            }
            const std::string text = "HTTP/1.0 " + reply.status + "\r\nContent-Length: " +
                                     std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
            std::size_t done = 0;
            while (done < text.size()) {
                const ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                done += std::size_t(n);
            }
            ::close(fd);
        }
    }

    int _listen = -1;
    int _port = 0;
    std::map<std::string, Reply> _replies;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::thread _thread;
};

class UrlSpriteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(noProxy);
        engine::Scheduler::getMain()->update(0);
    }
    void TearDown() override
    {
        engine::WorkerThreads::waitAll();
        engine::Scheduler::getMain()->update(0);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }

    // Lets every request end; responses wait in the main thread's queue until deliver().
    static void transfer() { engine::WorkerThreads::waitAll(); }
    static void deliver() { engine::Scheduler::getMain()->update(0); }

    static bool cached(const std::string& url)
    {
        return SpriteFrameCache::getInstance()->hasSpriteFrame(url) ||
               TextureCache::getInstance()->getTextureForKey(url) != nullptr;
    }

    gametest::ScopedStore store;
    DataManager* data = DataManager::getInstance();
    PictureServer server;
};

TEST_F(UrlSpriteTest, TheFirstCallSendsOneRequestAndALaterCallGetsTheFrame)
{
    const std::string url = server.url("/picture.png?id=7");
    EXPECT_EQ(data->getUrlSprite(url), nullptr);
    transfer();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].rfind("GET /picture.png?id=7 ", 0), 0u) << server.requests()[0];
    EXPECT_NE(server.requests()[0].find("\r\nContent-Type: image/png; charset=utf-8\r\n"), std::string::npos)
        << server.requests()[0];
    EXPECT_FALSE(cached(url)) << "the response is handled on the main thread";

    deliver();
    engine::SpriteFrame* frame = data->getUrlSprite(url);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), TextureCache::getInstance()->getTextureForKey(url));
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
    EXPECT_EQ(server.requests().size(), 2u);
    deliver();
    ASSERT_NE(data->getUrlSprite(url), nullptr);
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 1u);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1u);
}

TEST_F(UrlSpriteTest, AnEmptyOrGifAddressIsNeverRequested)
{
    for (const std::string& url : {std::string(), server.url("/banner.gif"), server.url("/banner.gif?size=2"),
                                   server.url("/x.gifs/banner.png")}) {
        EXPECT_EQ(data->getUrlSprite(url), nullptr) << url;
    }
    transfer();
    deliver();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
}

struct Unusable {
    const char* name;
    const char* path;
    // Log lines of the first request, and a text one of them holds.
    std::size_t lines;
    const char* fragment;
};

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
    EXPECT_EQ(log.count(GetParam().fragment), GetParam().lines);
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
    earlier->release();
    ASSERT_TRUE(earlier->initWithRawData(std::vector<std::uint8_t>(3 * 5 * 4, 90), 3, 5));
    engine::Texture2D* existing = TextureCache::getInstance()->addImage(earlier.get(), url);
    ASSERT_NE(existing, nullptr);

    EXPECT_EQ(data->getUrlSprite(url), nullptr) << "a texture alone is no frame";
    transfer();
    deliver();
    engine::SpriteFrame* frame = data->getUrlSprite(url);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), existing);
    EXPECT_EQ(frame->getRect().size.width, 3);
    EXPECT_EQ(frame->getRect().size.height, 5);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1u);
}

} // namespace
