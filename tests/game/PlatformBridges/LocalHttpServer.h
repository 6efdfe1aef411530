#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace adstest {

// A proxy of the environment must not stand between the client and the local server. Set
// before main, while no worker thread reads the environment.
inline const bool kNoProxyForLocalServer =
    ::setenv("no_proxy", "127.0.0.1", 1) == 0 && ::setenv("NO_PROXY", "127.0.0.1", 1) == 0;

// One reply of the local server. `cut` announces a body longer than the one sent and then
// closes the connection, as a transfer broken off half way.
struct ServedReply {
    std::string status = "200 OK";
    std::string body;
    bool cut = false;
};

// A tiny HTTP/1.0 server on 127.0.0.1 and an ephemeral port that answers each path with the
// reply set for it (404 for others) and keeps every request it read. One thread per
// connection; the threads end with the server.
class LocalHttpServer {
public:
    LocalHttpServer()
    {
        EXPECT_TRUE(kNoProxyForLocalServer);
        _listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listen, 16) != 0 ||
            ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            ADD_FAILURE() << "cannot start the local server";
        _port = ntohs(addr.sin_port);
        _acceptor = std::thread([this] { acceptLoop(); });
    }

    ~LocalHttpServer()
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
        }
        ::shutdown(_listen, SHUT_RDWR);
        _acceptor.join();
        ::close(_listen);
        for (auto& t : _connections)
            t.join();
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:<port>", without a trailing slash.
    std::string base() const { return "http://127.0.0.1:" + std::to_string(_port); }

    void serve(const std::string& path, ServedReply reply)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _replies[path] = std::move(reply);
    }

    // The raw text (request line and headers) of every request, in arrival order.
    std::vector<std::string> requests() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _requests;
    }

private:
    void acceptLoop()
    {
        for (;;) {
            const int fd = ::accept4(_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                return;
            std::lock_guard<std::mutex> lock(_mutex);
            if (_stopping) {
                ::close(fd);
                return;
            }
            _connections.emplace_back([this, fd] { answer(fd); });
        }
    }

    void answer(int fd)
    {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        ServedReply reply{"404 Not Found", "", false};
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _requests.push_back(request);
            const std::size_t start = request.find(' ') + 1;
            const std::string target = request.substr(start, request.find(' ', start) - start);
            auto it = _replies.find(target.substr(0, target.find('?')));
            if (it != _replies.end())
                reply = it->second;
        }
        const std::size_t announced = reply.cut ? reply.body.size() * 2 + 16 : reply.body.size();
        const std::string text = "HTTP/1.0 " + reply.status + "\r\nContent-Length: " + std::to_string(announced) +
                                 "\r\nConnection: close\r\n\r\n" + reply.body;
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

    int _listen = -1;
    int _port = 0;
    std::thread _acceptor;
    mutable std::mutex _mutex;
    bool _stopping = false;
    std::vector<std::thread> _connections;
    std::map<std::string, ServedReply> _replies;
    std::vector<std::string> _requests;
};

} // namespace adstest
