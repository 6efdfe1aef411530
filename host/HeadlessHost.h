#pragma once

struct HostOptions;

// Runs the game without a window or sound device, on a manual clock, drawing into an
// offscreen surface; with a script (see ScriptRunner.h) it plays that script. Returns the
// process exit code.
class HeadlessHost {
public:
    HeadlessHost() = delete;
    static int run(const HostOptions& options);
};
