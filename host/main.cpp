/*
 * Parses the command line, points the file layer at its resource and data folders, then passes
 * control to the windowed or headless host, whose result becomes the exit code. Unusable options
 * or a missing resource folder end with 2 before either host starts.
 */
#include "DesktopActivity.h"
#include "DesktopHost.h"
#include "HeadlessHost.h"
#include "HostOptions.h"

#include "engine/io/FileUtils.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    HostOptions options;
    if (!options.parse(argc, argv)) {
        std::fputs(HostOptions::usage(), stderr);
        return 2;
    }
    if (options.help) {
        std::fputs(HostOptions::usage(), stdout);
        return 0;
    }
    auto& files = engine::FileUtils::getInstance();
    if (!options.resources.empty() && !std::filesystem::is_directory(options.resources)) {
        std::fprintf(stderr, "simgame: no folder %s\n", options.resources.c_str());
        return 2;
    }
    // Without the option, a Resources folder in the working directory is used if present;
    // otherwise the root stays unset here.
    if (!options.resources.empty())
        files.setResourceRoot(std::filesystem::absolute(options.resources).string());
    else if (std::filesystem::is_directory("Resources"))
        files.setResourceRoot(std::filesystem::absolute("Resources").string());
    if (!options.dataDir.empty())
        files.setWritablePath(std::filesystem::absolute(options.dataDir).string());

    DesktopActivity::install();
    return options.headless ? HeadlessHost::run(options) : DesktopHost::run(options);
}
