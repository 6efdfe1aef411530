/*
 * Turns the command line into the fields of HostOptions in a single pass from left to right.
 * Options that take a value consume the following argument, and numbers are checked for form and
 * range as they are read. The first bad option prints a message and stops the parse, with the
 * fields set so far left as they are.
 */
#include "HostOptions.h"

#include <cstdio>
#include <cstring>

namespace {

// The whole text as a whole number from low to high; false (and a message) for anything else.
bool wholeNumber(const char* name, const char* text, long long low, long long high, long long& out)
{
    // Catches trailing text: "12" converts one item and passes, "12x" converts two and "abc" none,
    // so both of those fail.
    char end = 0;
    // sscanf writes out before the range is tested, so out may hold a rejected number when this
    // returns false.
    if (std::sscanf(text, "%lld%c", &out, &end) == 1 && out >= low && out <= high)
        return true;
    std::fprintf(stderr, "simgame: %s takes a whole number from %lld to %lld, not %s\n", name, low, high, text);
    return false;
}

} // namespace

const char* HostOptions::usage()
{
    return "usage: simgame [--resources DIR] [--data-dir DIR] [--size WxH]\n"
           "               [--headless [--script FILE] [--start-time UNIX] [--utc-offset SECONDS]]\n"
           "               [--quit-after-launch] [--input FILE]\n";
}

bool HostOptions::parse(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it. The next
        // argument is taken whatever it looks like: "--script --headless" makes "--headless" the
        // script's name.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "simgame: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        // Does not end the parse, so a bad option after --help still returns false.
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
            // A script can only be played by the headless host, so naming one selects that mode as
            // well.
            headless = true;
        } else if (!std::strcmp(a, "--size")) {
            const char* v = value(a);
            char end = 0;
            // "640x1136" converts two items and passes; "640x1136px" converts three and is
            // refused. The null test comes first because sscanf must not get a null string.
            if (!v || std::sscanf(v, "%dx%d%c", &width, &height, &end) != 2 || width <= 0 || height <= 0 ||
                width > 8192 || height > 8192) {
                std::fprintf(stderr, "simgame: --size takes WIDTHxHEIGHT\n");
                return false;
            }
        } else if (!std::strcmp(a, "--start-time")) {
            const char* v = value(a);
            // 0 is accepted but means the same as leaving the option out, since the headless host
            // then takes the current time.
            if (!v || !wholeNumber(a, v, 0, 4102444800LL, startTime)) return false;
        } else if (!std::strcmp(a, "--utc-offset")) {
            const char* v = value(a);
            // Read into a wider variable because wholeNumber fills a long long. The limit of 14
            // hours either way, 50400 seconds, lets it fit an int.
            long long offset = 0;
            if (!v || !wholeNumber(a, v, -14 * 3600, 14 * 3600, offset)) return false;
            utcOffset = static_cast<int>(offset);
        } else if (!std::strcmp(a, "--input")) {
            const char* v = value(a);
            if (!v) return false;
            input = v;
        } else if (!std::strcmp(a, "--quit-after-launch")) {
            quitAfterLaunch = true;
        } else {
            std::fprintf(stderr, "simgame: unknown option %s\n", a);
            return false;
        }
    }
    return true;
}
