#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse {
    // True when the transfer completed and the status code is below 400.
    bool succeed = false;
    // The last status code received; 0 when no reply came.
    long responseCode = 0;
    // The body; kept for a reply with a status of 400 or more, empty after any other failure.
    std::vector<char> data;
    // Why the request failed (empty on success).
    std::string errorBuffer;
    // The request's url and tag, handed back unchanged.
    std::string url;
    std::string tag;
};

struct HttpRequest {
    std::string url;
    // Whole header lines ("Name: value"). Never logged.
    std::vector<std::string> headers;
    std::string tag;
    std::function<void(const HttpResponse&)> callback;
};

// Asynchronous GET on libcurl. Each request runs on a worker thread (WorkerThreads); the
// callback runs on the main thread from the main scheduler's queue. Only http and https, for
// redirects too (at most 5 are followed); TLS peers and host names are verified.
// A request that fails (bad scheme, timeout, body over the cap, no connection, status of 400 or
// more) still calls back once, with succeed false, and logs one line naming the url without
// its credentials, query and fragment, and never the headers.
class HttpClient {
public:
    static HttpClient& getInstance();

    // Any thread. The client owns the request until its callback has run; a request with a
    // scheme other than http or https makes no transfer and starts no worker.
    void send(HttpRequest request);

    // Settings apply to requests sent after the call; any thread.
    // Whole-transfer timeout in seconds (default 30) and connect timeout (default 10); at least 1.
    void setTimeout(int seconds);
    // The whole-transfer timeout in milliseconds (tests of timeouts).
    void setTimeoutMilliseconds(long milliseconds);
    void setConnectTimeout(int seconds);
    // Largest body accepted in bytes (default 16 MiB).
    void setMaxBodySize(std::size_t bytes);
    // Extra CA bundle (tests with a local TLS server); empty for the system's.
    void setCaFile(const std::string& path);

private:
    HttpClient();
    struct Settings;
    std::shared_ptr<Settings> _settings;
};

} // namespace engine
