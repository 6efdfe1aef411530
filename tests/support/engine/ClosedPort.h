#pragma once

#include <string>

namespace enginetest {

// A port on 127.0.0.1 that refuses connections for as long as this object lives: a socket is
// bound to it and never listens, so no other process (tests run in parallel) can take the port
// and answer in its place. A failure to bind is a test failure (ADD_FAILURE), not a throw.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();

    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    int port() const { return _port; }
    // "http://127.0.0.1:<port>", without a trailing slash.
    std::string base() const;

private:
    int _fd = -1;
    int _port = 0;
};

} // namespace enginetest
