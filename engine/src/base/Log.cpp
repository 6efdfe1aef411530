/*
 * Formats printf-style messages and passes each finished line to stderr, if echo is on, and to the
 * registered sinks. One mutex guards the sinks, the id counter and the echo flag. It stays held
 * while sinks run, so a sink must not log or add or remove sinks itself. A capture is a sink that
 * collects lines in its own state, under a second mutex.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool echo = true;
};

LogState& state()
{
    static LogState* s = new LogState; // outlives every static that logs in its destructor
    return *s;
}

} // namespace

void log(const char* format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up args, so a second pass over a long line needs its own copy.
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0) {
        va_end(copy);
        return;
    }
    // n leaves out the terminator: 1023 characters still fit the buffer, 1024 need the second
    // pass.
    if (static_cast<size_t>(n) < sizeof buffer) {
        va_end(copy);
        Log::write(std::string(buffer, static_cast<size_t>(n)));
        return;
    }
    // The extra byte takes the terminator that vsnprintf writes; the resize below cuts it off
    // again.
    std::string line(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(line.data(), line.size(), format, copy);
    va_end(copy);
    line.resize(static_cast<size_t>(n));
    Log::write(line);
}

int Log::addSink(Sink sink)
{
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id)
{
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sinks.erase(id);
}

void Log::setEcho(bool echo)
{
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

void Log::write(const std::string& line)
{
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    for (auto& [id, sink] : s.sinks)
        sink(line);
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture()
    : _state(new State)
{
    State* st = _state;
    _sink = Log::addSink([st](const std::string& line) {
        std::lock_guard<std::mutex> lock(st->mutex);
        st->lines.push_back(line);
    });
}

LogCapture::~LogCapture()
{
    // Has to come before the delete: removeSink waits for the mutex that write() holds while
    // delivering, so afterwards no call can still be using the state.
    Log::removeSink(_sink);
    delete _state;
}

std::vector<std::string> LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(_state->mutex);
    return _state->lines;
}

bool LogCapture::contains(const std::string& text) const
{
    return count(text) > 0;
}

// Counts matching lines, not occurrences: a line "abab" adds one for "ab". An empty text matches
// every line.
std::size_t LogCapture::count(const std::string& text) const
{
    std::lock_guard<std::mutex> lock(_state->mutex);
    return static_cast<std::size_t>(std::count_if(_state->lines.begin(), _state->lines.end(),
        [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(_state->mutex);
    _state->lines.clear();
}

} // namespace engine
