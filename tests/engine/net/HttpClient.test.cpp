#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scheduler/Scheduler.h"

#include "support/engine/ClosedPort.h"
#include "support/engine/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::LogCapture;
using engine::Scheduler;
using engine::WorkerThreads;
using enginetest::LocalHttpServer;

namespace {

struct Delivery {
    int calls = 0;
    HttpResponse response;
    std::thread::id thread;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LocalHttpServer::proxyKeptOut());
        _server.serve("/ok", {"200 OK", "hello world"});
        _server.serve("/missing", {"404 Not Found", "not here"});
        _server.serve("/big", {.body = std::string(5000, 'x'), .withLength = false});
        _server.serve("/big-with-length", {"200 OK", std::string(5000, 'x')});
        _server.serve("/redirect-ok", {.status = "302 Found", .headers = "Location: /ok\r\n"});
        _server.serve("/redirect-file", {.status = "302 Found", .headers = "Location: file:///etc/passwd\r\n"});
        _server.serve("/slow", {.hold = true});
        _server.serveOthers({"500 Internal Server Error"});
        client().setTimeout(30);
        client().setConnectTimeout(10);
        client().setMaxBodySize(16u << 20);
        Scheduler::getMain()->update(0); // nothing queued by earlier tests
    }
    void TearDown() override
    {
        WorkerThreads::waitAll();
        Scheduler::getMain()->update(0);
        client().setTimeout(30);
        client().setMaxBodySize(16u << 20);
    }
    static HttpClient& client() { return HttpClient::getInstance(); }

    // Sends a GET whose reply lands in `into`; the caller waits and drains the queue.
    static void get(const std::string& url, Delivery& into, std::vector<std::string> headers = {},
                    const std::string& tag = "")
    {
        HttpRequest request;
        request.url = url;
        request.headers = std::move(headers);
        request.tag = tag;
        request.callback = [&into](const HttpResponse& response) {
            ++into.calls;
            into.response = response;
            into.thread = std::this_thread::get_id();
        };
        client().send(std::move(request));
    }

    // Waits for every worker, then checks that nothing was delivered before the main queue ran.
    static void finish(std::initializer_list<const Delivery*> deliveries)
    {
        WorkerThreads::waitAll();
        for (const Delivery* d : deliveries)
            EXPECT_EQ(d->calls, 0) << "called back before the main thread's queue ran";
        Scheduler::getMain()->update(0);
    }

    LocalHttpServer _server;
};

TEST_F(HttpClientTest, SuccessDeliversBodyAndStatusOnTheMainThread)
{
    LogCapture capture;
    Delivery d;
    get(_server.url("/ok"), d, {}, "the tag");
    finish({&d});
    ASSERT_EQ(d.calls, 1);
    EXPECT_EQ(d.thread, std::this_thread::get_id());
    EXPECT_TRUE(d.response.succeed);
    EXPECT_EQ(d.response.responseCode, 200);
    EXPECT_EQ(std::string(d.response.data.begin(), d.response.data.end()), "hello world");
    EXPECT_EQ(d.response.url, _server.url("/ok"));
    EXPECT_EQ(d.response.tag, "the tag");
    EXPECT_TRUE(d.response.errorBuffer.empty());
    EXPECT_EQ(capture.lines().size(), 0u);
    Scheduler::getMain()->update(0);
    EXPECT_EQ(d.calls, 1) << "called back once";
}

TEST_F(HttpClientTest, HeaderLinesReachTheServerButNoLogLine)
{
    LogCapture capture;
    Delivery ok, failed;
    const std::vector<std::string> headers = {
        "Authorization: Basic c2VjcmV0OnNlY3JldA== Content-Type: application/json; charset=utf-8",
        "X-Extra: 1"};
    get(_server.url("/ok?unique_id=DEVICE-ID-123&platform_id=2"), ok, headers);
    get("http://user:pass-word@127.0.0.1:" + std::to_string(_server.port()) + "/missing?unique_id=DEVICE-ID-123",
        failed, headers);
    finish({&ok, &failed});
    ASSERT_EQ(ok.calls, 1);
    ASSERT_EQ(failed.calls, 1);
    bool seen = false;
    for (const auto& request : _server.requests())
        if (request.find("GET /ok?unique_id=DEVICE-ID-123&platform_id=2 ") == 0) {
            seen = true;
            EXPECT_NE(request.find("\r\nAuthorization: Basic c2VjcmV0OnNlY3JldA== Content-Type: application/json; "
                                   "charset=utf-8\r\n"),
                      std::string::npos)
                << request;
            EXPECT_NE(request.find("\r\nX-Extra: 1\r\n"), std::string::npos) << request;
        }
    EXPECT_TRUE(seen);
    ASSERT_EQ(capture.lines().size(), 1u) << "one line for the failed request";
    const std::string line = capture.lines()[0];
    for (const char* secret : {"c2VjcmV0", "DEVICE-ID-123", "pass-word", "X-Extra"})
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_NE(line.find("/missing"), std::string::npos) << line;
}

struct FailureCase {
    const char* path;
    long code;
    const char* body; // kept body, or "" when the body is dropped
};

class HttpClientFailure : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpClientFailure, FailsOnceWithItsCodeAndOneLogLine)
{
    const auto& c = GetParam();
    client().setMaxBodySize(1000);
    LogCapture capture;
    Delivery d;
    get(_server.url(c.path), d);
    finish({&d});
    ASSERT_EQ(d.calls, 1);
    EXPECT_EQ(d.thread, std::this_thread::get_id());
    EXPECT_FALSE(d.response.succeed);
    EXPECT_EQ(d.response.responseCode, c.code);
    EXPECT_EQ(std::string(d.response.data.begin(), d.response.data.end()), c.body);
    EXPECT_FALSE(d.response.errorBuffer.empty());
    EXPECT_EQ(capture.count("HttpClient"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientFailure,
                         ::testing::Values(FailureCase{"/missing", 404, "not here"},
                                           FailureCase{"/unknown", 500, ""},
                                           FailureCase{"/big", 200, ""},
                                           FailureCase{"/big-with-length", 200, ""},
                                           FailureCase{"/redirect-file", 302, ""}));

TEST_F(HttpClientTest, RedirectsWithinHttpAreFollowed)
{
    Delivery d;
    get(_server.url("/redirect-ok"), d);
    finish({&d});
    ASSERT_EQ(d.calls, 1);
    EXPECT_TRUE(d.response.succeed);
    EXPECT_EQ(d.response.responseCode, 200);
    EXPECT_EQ(std::string(d.response.data.begin(), d.response.data.end()), "hello world");
}

TEST_F(HttpClientTest, BodyExactlyAtTheCapIsAccepted)
{
    client().setMaxBodySize(5000);
    Delivery d, withLength;
    get(_server.url("/big"), d);
    get(_server.url("/big-with-length"), withLength);
    finish({&d, &withLength});
    EXPECT_TRUE(d.response.succeed);
    EXPECT_EQ(d.response.data.size(), 5000u);
    EXPECT_TRUE(withLength.response.succeed);
    EXPECT_EQ(withLength.response.data.size(), 5000u);
}

TEST_F(HttpClientTest, OtherSchemesFailWithoutAnyTransfer)
{
    const std::string port = std::to_string(_server.port());
    const std::vector<std::string> urls = {"file:///etc/passwd",       "FILE:///etc/passwd",
                                           "ftp://127.0.0.1:" + port + "/ok", "dict://127.0.0.1:" + port + "/",
                                           "gopher://127.0.0.1:" + port + "/", "127.0.0.1:" + port + "/ok",
                                           "",                         "javascript:alert(1)"};
    for (const auto& url : urls) {
        LogCapture capture;
        Delivery d;
        get(url, d, {}, "t");
        EXPECT_EQ(WorkerThreads::running(), 0) << url << ": no worker is started";
        EXPECT_EQ(d.calls, 0) << url;
        Scheduler::getMain()->update(0);
        ASSERT_EQ(d.calls, 1) << url;
        EXPECT_FALSE(d.response.succeed) << url;
        EXPECT_EQ(d.response.responseCode, 0) << url;
        EXPECT_TRUE(d.response.data.empty()) << url;
        EXPECT_EQ(d.response.tag, "t");
        EXPECT_EQ(capture.lines().size(), 1u) << url;
    }
    EXPECT_EQ(_server.connections(), 0);
}

TEST_F(HttpClientTest, ReservedInvalidHostsFailWithoutALookup)
{
    const std::vector<std::string> refused = {"https://ads.example.invalid/plavio", "http://INVALID/",
                                              "http://user:pw@x.invalid:8080/a?b", "http://x.invalid./"};
    for (const auto& url : refused) {
        LogCapture capture;
        Delivery d;
        get(url, d, {}, "t");
        EXPECT_EQ(WorkerThreads::running(), 0) << url;
        Scheduler::getMain()->update(0);
        ASSERT_EQ(d.calls, 1) << url;
        EXPECT_FALSE(d.response.succeed) << url;
        EXPECT_EQ(capture.lines().size(), 1u) << url;
        EXPECT_EQ(capture.count("pw"), 0u) << url;
    }
}

TEST_F(HttpClientTest, SilentServerTimesOut)
{
    client().setTimeoutMilliseconds(100);
    LogCapture capture;
    Delivery d;
    get(_server.url("/slow"), d);
    finish({&d});
    ASSERT_EQ(d.calls, 1);
    EXPECT_FALSE(d.response.succeed);
    EXPECT_EQ(d.response.responseCode, 0);
    EXPECT_TRUE(d.response.data.empty());
    EXPECT_EQ(capture.count("HttpClient"), 1u);
}

TEST_F(HttpClientTest, RefusedConnectionFails)
{
    const enginetest::ClosedPort closed;
    Delivery d;
    get(closed.base() + "/ok", d);
    finish({&d});
    ASSERT_EQ(d.calls, 1);
    EXPECT_FALSE(d.response.succeed);
    EXPECT_EQ(d.response.responseCode, 0);
}

TEST_F(HttpClientTest, ManyRequestsAtOnceEachCallBackOnce)
{
    std::vector<Delivery> deliveries(12);
    for (std::size_t i = 0; i < deliveries.size(); ++i)
        get(_server.url(i % 3 ? "/ok" : "/missing"), deliveries[i], {}, std::to_string(i));
    WorkerThreads::waitAll();
    EXPECT_EQ(Scheduler::getMain()->pendingMainThreadCount(), deliveries.size());
    Scheduler::getMain()->update(0);
    for (std::size_t i = 0; i < deliveries.size(); ++i) {
        EXPECT_EQ(deliveries[i].calls, 1) << i;
        EXPECT_EQ(deliveries[i].response.tag, std::to_string(i));
        EXPECT_EQ(deliveries[i].response.succeed, i % 3 != 0) << i;
    }
}

} // namespace
