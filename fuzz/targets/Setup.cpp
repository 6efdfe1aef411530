/*
 * Prepares the process for fuzzing and owns the scratch folder, whose path setUp stores in a
 * function-local static that scratch reads.
 */
#include "FuzzTargets.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fuzz {

namespace {

// Removed when the process ends.
struct Scratch {
    std::string folder;
    ~Scratch()
    {
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }
};

std::string& scratchFolder()
{
    static Scratch scratch;
    return scratch.folder;
}

} // namespace

void setUp()
{
    // The static initializer runs on the first call only, so calling setUp for every input costs
    // almost nothing.
    static const bool done = [] {
        engine::Log::setEcho(false);
        engine::FileUtils::getInstance().setResourceRoot(FUZZ_RESOURCES_DIR);
        char pattern[] = "/tmp/simgame-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        scratchFolder() = std::string(made ? made : "/tmp") + "/";
        engine::FileUtils::getInstance().setWritablePath(scratchFolder() + "writable/");
        return true;
    }();
    (void)done;
}

const char* scratch()
{
    // Empty until setUp has run; the pointer refers to the static string's own buffer.
    return scratchFolder().c_str();
}

} // namespace fuzz
