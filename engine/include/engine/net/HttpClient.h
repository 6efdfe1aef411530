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
    long responseCode = 0;
    std::vector<char> data;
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

// Asynchronous GET on libcurl. Each request runs on a worker thread; the callback runs on the
// main thread from the main scheduler's queue. Only http and https; TLS peers are verified.
// A request that fails (bad scheme, timeout, body over the cap, no connection) still calls
// back once, with succeed false, and logs one line (without headers).
class HttpClient {
public:
    static HttpClient& getInstance();

    void send(HttpRequest request);

    // Whole-transfer timeout in seconds (default 30) and connect timeout (default 10).
    void setTimeout(int seconds);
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
