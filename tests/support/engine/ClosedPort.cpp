/*
 * The constructor has the system pick a free loopback port and keeps its number for base(); the
 * socket stays open until the destructor.
 */
#include "support/engine/ClosedPort.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace enginetest {

ClosedPort::ClosedPort()
{
    _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // sin_port is still 0 here, so bind chooses the port and getsockname writes it into addr.
    if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ADD_FAILURE() << "ClosedPort: cannot bind a port on 127.0.0.1";
        return;
    }
    _port = ntohs(addr.sin_port);
}

ClosedPort::~ClosedPort()
{
    if (_fd >= 0)
        ::close(_fd);
}

std::string ClosedPort::base() const
{
    return "http://127.0.0.1:" + std::to_string(_port);
}

} // namespace enginetest
