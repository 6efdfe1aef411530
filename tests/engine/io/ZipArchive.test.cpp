/*
 * Reads entries from a checked-in archive, mostly both by path and from memory, and expects the
 * two ways to agree. A refused call gives an absent result and one log line, so a pair of failing
 * calls should leave two lines. Tests that need altered or misplaced archives start from the bytes
 * of the good one and write them to a temporary folder that lasts for one test.
 */
#include "engine/io/ZipArchive.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

using engine::FileUtils;
using engine::LogCapture;
using engine::ZipArchive;

namespace {

namespace fs = std::filesystem;

const std::string ARCHIVE = std::string(TEST_FIXTURES_DIR) + "/core/archive.zip";

std::vector<std::uint8_t> archiveBytes()
{
    auto data = FileUtils::getInstance().getDataFromFile(ARCHIVE);
    // An unreadable fixture yields an empty vector, so the tests using it fail at their own
    // checks.
    return data ? *data : std::vector<std::uint8_t>();
}

class ZipArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zip-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        _dir = pattern;
    }
    void TearDown() override { fs::remove_all(_dir); }
    std::string write(const std::string& name, const std::vector<std::uint8_t>& data)
    {
        const std::string path = _dir + "/" + name;
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(FileUtils::getInstance().writeDataToFile(data, path));
        return path;
    }
    std::string _dir;
};

TEST_F(ZipArchiveTest, ReadsNamedEntriesFromFileAndMemory)
{
    auto list = ZipArchive::readEntry(ARCHIVE, "ZedeVuv/ZedeVuvText.plist");
    ASSERT_TRUE(list);
    const auto root = engine::PropertyList::parse(*list);
    ASSERT_EQ(root.asVariantVector().size(), 1u);
    EXPECT_EQ(root.asVariantVector()[0].asVariantMap().at("imageName").asString(), "icon.png");

    const auto bytes = archiveBytes();
    // Both ways of reading go through the same checks. Byte i of the icon is i modulo 256, so the
    // 1024 bytes are four runs of 0 to 255, and a cut or shifted read shows up with its index.
    for (const auto& icon : {ZipArchive::readEntry(ARCHIVE, "ZedeVuv/icon.png"),
                             ZipArchive::readEntryFromMemory(bytes, "ZedeVuv/icon.png")}) {
        ASSERT_TRUE(icon);
        ASSERT_EQ(icon->size(), 1024u);
        for (std::size_t i = 0; i < icon->size(); ++i)
            ASSERT_EQ((*icon)[i], i % 256) << i;
    }
}

TEST_F(ZipArchiveTest, ListsEntryNames)
{
    auto names = ZipArchive::entryNames(ARCHIVE);
    // Sorting makes the test independent of the order inside the archive. It goes by byte value,
    // so "ZedeVuvText.plist" comes before "icon.png".
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ZedeVuv/ZedeVuvText.plist", "ZedeVuv/icon.png", "stored.bin", "x"}));
    LogCapture capture;
    EXPECT_TRUE(ZipArchive::entryNames(_dir + "/missing.zip").empty());
    EXPECT_EQ(capture.lines().size(), 1u);
}

// Names are looked up in the archive, never resolved as paths, so none of these reaches the
// file "x" beside the archive or the archive's own entry "x".
TEST_F(ZipArchiveTest, NamesThatLookLikePathsAreMissingEntries)
{
    fs::create_directory(_dir + "/sub");
    // The archive goes one folder down, so that "../x", if taken as a path from there, would find
    // the file written next.
    const std::string zip = write("sub/a.zip", archiveBytes());
    write("x", {'o', 'u', 't'});
    const auto bytes = archiveBytes();
    // The list also covers wrong case, a folder name with and without its slash, and the empty
    // name: only the exact name of an entry may match.
    for (const char* name : {"../x", "./x", "sub/../x", "ZedeVuv/../x", "/x", "//x", "x/", "X", "zedevuv/icon.png",
                             "ZedeVuv", "ZedeVuv/", "", "../../../../etc/passwd", "/etc/passwd"}) {
        LogCapture capture;
        EXPECT_FALSE(ZipArchive::readEntry(zip, name)) << name;
        EXPECT_FALSE(ZipArchive::readEntryFromMemory(bytes, name)) << name;
        EXPECT_EQ(capture.lines().size(), 2u) << name;
    }
    // The length of 6 keeps what follows the NUL. A lookup that stopped at the NUL would see "x",
    // which does exist in the archive.
    const std::string withNul("x\0../x", 6);
    EXPECT_FALSE(ZipArchive::readEntry(zip, withNul));
}

TEST_F(ZipArchiveTest, BrokenOrMissingArchivesGiveNothingAndALogLine)
{
    const auto bytes = archiveBytes();
    // The last row drops 22 bytes, the size of a zip end record without an archive comment.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"text", {'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p'}},
        {"first half", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2)},
        {"no end record", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 22)},
    };
    for (const auto& [name, data] : cases) {
        // The same file name serves every case, since each write replaces the previous content
        // completely.
        const std::string path = write("broken.zip", data);
        LogCapture capture;
        EXPECT_FALSE(ZipArchive::readEntry(path, "x")) << name;
        EXPECT_FALSE(ZipArchive::readEntryFromMemory(data, "x")) << name;
        EXPECT_GE(capture.lines().size(), 2u) << name;
        EXPECT_LE(capture.lines().size(), 2u) << name;
    }
    LogCapture capture;
    EXPECT_FALSE(ZipArchive::readEntry(_dir + "/missing.zip", "x"));
    // Here the path names a folder, which must fail just like a missing file.
    EXPECT_FALSE(ZipArchive::readEntry(_dir, "x"));
    EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(ZipArchiveTest, DamagedEntryFailsItsChecksum)
{
    auto bytes = archiveBytes();
    const std::string marker = "STORED-ENTRY-MARKER:";
    // The marker can be found in the raw bytes because this entry is stored without compression.
    auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    ASSERT_NE(at, bytes.end());
    // Flips one bit in the data behind the marker. The size stays the same, so only the checksum
    // can show the damage.
    at[marker.size() + 5] ^= 0x01;
    LogCapture capture;
    EXPECT_FALSE(ZipArchive::readEntryFromMemory(bytes, "stored.bin"));
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(ZipArchive::readEntryFromMemory(bytes, "x")) << "the other entries stay readable";
}

TEST_F(ZipArchiveTest, EntriesOverTheSizeLimitAreRefused)
{
    // The limit is inclusive: the icon has 1024 bytes and passes at 1024, but not at 1023.
    EXPECT_TRUE(ZipArchive::readEntry(ARCHIVE, "ZedeVuv/icon.png", 1024));
    LogCapture capture;
    EXPECT_FALSE(ZipArchive::readEntry(ARCHIVE, "ZedeVuv/icon.png", 1023));
    EXPECT_FALSE(ZipArchive::readEntryFromMemory(archiveBytes(), "ZedeVuv/icon.png", 1023));
    EXPECT_EQ(capture.lines().size(), 2u);
}

} // namespace
