#include "HostOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

const char* HostOptions::usage()
{
    return "usage: simgame [--resources DIR] [--data-dir DIR] [--size WxH]\n"
           "               [--headless [--script FILE] [--start-time UNIX] [--utc-offset SECONDS]]\n"
           "               [--quit-after-launch]\n";
}

bool HostOptions::parse(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "simgame: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            help = true;
        } else if (!std::strcmp(a, "--resources")) {
            const char* v = value(a);
            if (!v) return false;
            resources = v;
        } else if (!std::strcmp(a, "--data-dir")) {
            const char* v = value(a);
            if (!v) return false;
            dataDir = v;
        } else if (!std::strcmp(a, "--headless")) {
            headless = true;
        } else if (!std::strcmp(a, "--script")) {
            const char* v = value(a);
            if (!v) return false;
            script = v;
            headless = true;
        } else if (!std::strcmp(a, "--size")) {
            const char* v = value(a);
            if (!v || std::sscanf(v, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
                std::fprintf(stderr, "simgame: --size takes WIDTHxHEIGHT\n");
                return false;
            }
        } else if (!std::strcmp(a, "--start-time")) {
            const char* v = value(a);
            if (!v) return false;
            startTime = std::atoll(v);
        } else if (!std::strcmp(a, "--utc-offset")) {
            const char* v = value(a);
            if (!v) return false;
            utcOffset = std::atoi(v);
        } else if (!std::strcmp(a, "--quit-after-launch")) {
            quitAfterLaunch = true;
        } else {
            std::fprintf(stderr, "simgame: unknown option %s\n", a);
            return false;
        }
    }
    return true;
}
