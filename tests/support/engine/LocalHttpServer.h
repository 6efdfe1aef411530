#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace enginetest {

// One reply of the local server. A Content-Length header of the body's size comes first
// unless `withLength` is off (the body then ends with the connection); `headers` are more
// header lines, each ending in "\r\n". `cut` announces a body longer than the one sent and
// closes the connection, as a transfer broken off half way. `hold` answers nothing and keeps
// the connection open until the server stops.
struct ServedReply {
    std::string status = "200 OK";
    std::string body{};
    bool cut = false;
    std::string headers{};
    bool withLength = true;
    bool hold = false;
};

// A tiny HTTP/1.0 server on 127.0.0.1 and an ephemeral port for tests. It answers each path
// (the request target without its query) with the reply set for it, others with the fallback
// reply (404 by default), and keeps every request it read. One thread per connection; all of
// them end in the destructor, which also drops held connections. Set replies from the test's
// thread; requests() and connections() may be read from any thread.
class LocalHttpServer {
public:
    // A failure to listen is a test failure (ADD_FAILURE), not a throw.
    LocalHttpServer();
    ~LocalHttpServer();

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Whether no_proxy/NO_PROXY name 127.0.0.1, so that no proxy of the environment stands
    // between a client and the server. Set before main, while no worker reads the environment.
    static bool proxyKeptOut();

    // "http://127.0.0.1:<port>", without a trailing slash.
    std::string base() const;
    // base() followed by `path`.
    std::string url(const std::string& path) const;
    int port() const { return _port; }

    void serve(const std::string& path, ServedReply reply);
    // The reply for paths without one of their own.
    void serveOthers(ServedReply reply);

    // The raw text (request line and headers) of every request, in arrival order.
    std::vector<std::string> requests() const;
    // Connections accepted so far.
    int connections() const;

private:
    void acceptLoop();
    void answer(int fd);
    static void sendAll(int fd, const std::string& text);

    int _listen = -1;
    int _port = 0;
    std::thread _acceptor;
    mutable std::mutex _mutex;
    std::condition_variable _stop;
    bool _stopping = false;
    std::vector<std::thread> _connections;
    std::vector<int> _open;
    std::map<std::string, ServedReply> _replies;
    ServedReply _fallback{"404 Not Found"};
    std::vector<std::string> _requests;
    int _connectionCount = 0;
};

} // namespace enginetest
