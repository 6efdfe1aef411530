/*
 * Answers HTTP requests on the loopback interface, one accept thread handing each connection to a
 * thread of its own. That thread reads up to the end of the headers, logs the request, picks a
 * reply by path and writes it in one go. `_mutex` guards what the threads share: the replies, the
 * request log, the connection count, the open descriptors and the stop flag. Stopping sets the
 * flag, shuts the sockets down to wake blocked calls, and then joins the threads.
 */
#include "support/engine/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace enginetest {

namespace {

const bool kProxyKeptOut =
    ::setenv("no_proxy", "127.0.0.1", 1) == 0 && ::setenv("NO_PROXY", "127.0.0.1", 1) == 0;

} // namespace

LocalHttpServer::LocalHttpServer()
{
    EXPECT_TRUE(kProxyKeptOut);
    _listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    // Port 0 lets the kernel pick a free port, so getsockname has to run after bind to learn which
    // one it was.
    if (::bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_listen, 16) != 0 ||
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        ADD_FAILURE() << "cannot start the local server";
    _port = ntohs(addr.sin_port);
    _acceptor = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer()
{
    {
        // Flag and shutdowns share one lock with acceptLoop: a connection is either already in
        // `_open` and shut down here, or it sees `_stopping` and is closed there.
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        for (int fd : _open)
            ::shutdown(fd, SHUT_RDWR);
    }
    _stop.notify_all();
    ::shutdown(_listen, SHUT_RDWR);
    // The acceptor is the only thread that adds to `_connections`, so once it is joined the vector
    // can be walked without the lock. Holding the lock here would deadlock, as answer() needs it
    // to finish.
    _acceptor.join();
    ::close(_listen);
    for (auto& t : _connections)
        t.join();
}

bool LocalHttpServer::proxyKeptOut()
{
    return kProxyKeptOut;
}

std::string LocalHttpServer::base() const
{
    return "http://127.0.0.1:" + std::to_string(_port);
}

std::string LocalHttpServer::url(const std::string& path) const
{
    return base() + path;
}

void LocalHttpServer::serve(const std::string& path, ServedReply reply)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _replies[path] = std::move(reply);
}

void LocalHttpServer::serveOthers(ServedReply reply)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _fallback = std::move(reply);
}

std::vector<std::string> LocalHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

int LocalHttpServer::connections() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _connectionCount;
}

void LocalHttpServer::acceptLoop()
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
        ++_connectionCount;
        _open.push_back(fd);
        _connections.emplace_back([this, fd] { answer(fd); });
    }
}

void LocalHttpServer::answer(int fd)
{
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    ServedReply reply;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _requests.push_back(request);
        // For "GET /a?x=1 HTTP/1.1" start is 4, the target "/a?x=1" and the key "/a". Without a
        // space, npos + 1 wraps to 0 and the whole text becomes the target.
        const std::size_t start = request.find(' ') + 1;
        const std::string target = request.substr(start, request.find(' ', start) - start);
        const auto it = _replies.find(target.substr(0, target.find('?')));
        reply = it != _replies.end() ? it->second : _fallback;
    }
    if (reply.hold) {
        std::unique_lock<std::mutex> lock(_mutex);
        // Waiting releases the mutex, and the predicate also covers a stop that came before the
        // wait.
        _stop.wait(lock, [this] { return _stopping; });
    } else {
        std::string text = "HTTP/1.0 " + reply.status + "\r\n";
        if (reply.withLength) {
            // A cut body of 10 bytes is announced as 36; the added 16 keeps the length too large
            // for an empty body too.
            const std::size_t announced = reply.cut ? reply.body.size() * 2 + 16 : reply.body.size();
            text += "Content-Length: " + std::to_string(announced) + "\r\n";
        }
        text += reply.headers + "Connection: close\r\n\r\n" + reply.body;
        sendAll(fd, text);
        ::shutdown(fd, SHUT_RDWR);
    }
    std::lock_guard<std::mutex> lock(_mutex);
    // Leaves the list under the same lock as the close, since the kernel may reuse the number and
    // the destructor would then shut down a stranger's socket.
    std::erase(_open, fd);
    ::close(fd);
}

void LocalHttpServer::sendAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        // MSG_NOSIGNAL turns a client that has gone away into an error return instead of a SIGPIPE
        // that would end the test process.
        const ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace enginetest
