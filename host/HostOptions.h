#pragma once

#include <string>

// Command-line options of the desktop program.
struct HostOptions {
    std::string resources;   // asset root (the Resources folder)
    std::string dataDir;     // writable folder; empty: the per-user default
    bool headless = false;   // no window, no sound device, a manual clock
    std::string script;      // headless script to run (see ScriptRunner.h)
    int width = 0;           // window or surface size in pixels; 0: chosen from the screen
    int height = 0;
    long long startTime = 0; // headless: the manual clock's start (Unix seconds); 0: now
    int utcOffset = 9 * 3600; // headless: local time offset of the manual clock in seconds
    bool quitAfterLaunch = false; // desktop: quit after the first frames (smoke test)
    std::string input;       // desktop: input events to replay into the window (see InputReplay.h)

    // Parses argv; false (and a message on stderr) on a bad option. `--help` sets help.
    bool parse(int argc, char** argv);
    bool help = false;
    static const char* usage();
};
