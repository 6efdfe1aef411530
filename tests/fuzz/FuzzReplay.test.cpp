/*
 * Runs saved fuzzer inputs through the fuzz entries as ordinary GoogleTest cases. The table of
 * targets drives it: each row becomes one test case, which reads its files from the directory of
 * the same name, feeds them in sorted order and ends with an empty input. A separate test compares
 * the table with the list of names that the build passes in, so a target added on one side only
 * makes it fail.
 */
#include "FuzzTargets.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Entry = int (*)(const std::uint8_t*, std::size_t);

struct Target {
    // Serves as directory name, as entry in the build's list and as GoogleTest parameter name, so
    // it must be unique and hold only letters, digits and underscores.
    const char* name;
    Entry entry;
};

const Target kTargets[] = {
    {"propertyList", fuzz::propertyList}, {"gameTables", fuzz::gameTables},
    {"layout", fuzz::layout},             {"zipArchive", fuzz::zipArchive},
    {"crossPromotion", fuzz::crossPromotion}, {"image", fuzz::image},
    {"bitmapFont", fuzz::bitmapFont},     {"spriteSheet", fuzz::spriteSheet},
    {"adReply", fuzz::adReply},           {"utf8Name", fuzz::utf8Name},
};

std::vector<std::uint8_t> bytesOf(const fs::path& file)
{
    // Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
    // vector, not an error.
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FuzzReplay : public ::testing::TestWithParam<Target> {};

// Each kept input goes through its entry as libFuzzer gave it; a crash ends the test program.
TEST_P(FuzzReplay, KeptInputsRunThrough)
{
    fuzz::setUp();
    const fs::path dir = fs::path(FUZZ_REGRESSIONS_DIR) / GetParam().name;
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
        for (const auto& f : fs::directory_iterator(dir))
            if (f.is_regular_file())
                files.push_back(f.path());
    // Directory iteration has no fixed order; sorting makes each run replay the files in the same
    // sequence.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        // Adds the file's path to the message when the expectation below fails.
        SCOPED_TRACE(f.string());
        const std::vector<std::uint8_t> data = bytesOf(f);
        EXPECT_EQ(GetParam().entry(data.data(), data.size()), 0);
    }
    // An empty input too, for the entries that never met one.
    EXPECT_EQ(GetParam().entry(nullptr, 0), 0);
}

// The lambda ends a case's name with the target's name, such as "layout", where GoogleTest would
// otherwise put its index, 2.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

// The table above and the build's list of entries name the same targets.
TEST(FuzzReplayTargets, EveryEntryIsReplayed)
{
    std::istringstream names(FUZZ_ENTRY_NAMES);
    std::vector<std::string> built;
    // Names are split at commas and not trimmed, so a space after a comma would make the
    // comparison fail.
    for (std::string n; std::getline(names, n, ',');)
        built.push_back(n);
    std::vector<std::string> replayed;
    for (const Target& t : kTargets)
        replayed.push_back(t.name);
    // Sorting makes the order irrelevant, but a name listed twice on one side still counts as a
    // difference.
    std::sort(built.begin(), built.end());
    std::sort(replayed.begin(), replayed.end());
    EXPECT_EQ(built, replayed);
}

} // namespace
