#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// printf-style log lines, safe from any thread. Lines go to stderr and to every sink.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;
    // Adds a sink and returns its id. Sinks run under the log's lock: keep them short.
    static int addSink(Sink sink);
    static void removeSink(int id);
    // Whether lines also go to stderr (on by default; tests may quiet it).
    static void setEcho(bool echo);
    static void write(const std::string& line);
};

// Collects the log lines written while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const;
    std::size_t count(const std::string& text) const;
    void clear();

private:
    int _sink;
    struct State;
    State* _state;
};

} // namespace engine
