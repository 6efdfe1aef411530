/*
 * Checks FileUtils against checked-in fixtures and against files that each test writes into its
 * own temporary folder. FileUtils is one shared instance, so the fixture class saves its resource
 * root and writable path before a test and puts them back afterwards. Relative names lead to the
 * fixtures, while absolute names built from the temporary folder lead to the test's own files. A
 * failed call is judged both by its empty or false result and by the number of log lines collected
 * while a LogCapture is in scope.
 */
#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::FileUtils;
using engine::LogCapture;

namespace {

namespace fs = std::filesystem;

const std::string FIXTURES = std::string(TEST_FIXTURES_DIR) + "/core";

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/fileutils-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        _dir = pattern;
        // Both settings must be read before the root is changed below, because TearDown puts back
        // whatever is stored here.
        _oldRoot = files().getResourceRoot();
        _oldWritable = files().getWritablePath();
        files().setResourceRoot(FIXTURES);
    }
    void TearDown() override
    {
        files().setResourceRoot(_oldRoot);
        files().setWritablePath(_oldWritable);
        fs::remove_all(_dir);
    }
    static FileUtils& files() { return FileUtils::getInstance(); }
    // The stream is a temporary, so it is flushed and closed when the statement ends and the file
    // is complete on return. Writing a std::string by its size also keeps NUL bytes.
    void writeText(const std::string& name, const std::string& text) { std::ofstream(_dir + "/" + name) << text; }

    std::string _dir;
    std::string _oldRoot;
    std::string _oldWritable;
};

TEST_F(FileUtilsTest, AssetNamesAreJoinedToTheRootAndAbsoluteNamesStand)
{
    // SetUp passed the root without a trailing slash; the getter gives it back with one.
    EXPECT_EQ(files().getResourceRoot(), FIXTURES + "/");
    EXPECT_EQ(files().fullPathForFilename("GameInfo/QuestText.plist"), FIXTURES + "/GameInfo/QuestText.plist");
    EXPECT_EQ(files().fullPathForFilename("/etc/hostname"), "/etc/hostname");
    EXPECT_TRUE(files().isFileExist("table.xml.plist"));
    EXPECT_TRUE(files().isFileExist(FIXTURES + "/list.plist"));
    EXPECT_FALSE(files().isFileExist("missing.plist"));
    EXPECT_FALSE(files().isFileExist(_dir)) << "a folder is no file";
    EXPECT_FALSE(files().isFileExist(""));
}

TEST_F(FileUtilsTest, WritableFolderIsCreatedAndEndsWithASlash)
{
    const std::string nested = _dir + "/a/b/c";
    // Neither a, b nor c exists yet, so the call has to create the whole chain.
    files().setWritablePath(nested);
    EXPECT_EQ(files().getWritablePath(), nested + "/");
    EXPECT_TRUE(fs::is_directory(nested));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndLogsOnceWhenMissing)
{
    // The length is given because a plain literal would end at the NUL: 8 characters, a newline, 4
    // characters, the NUL and 3 characters make 17.
    writeText("text.txt", std::string("line one\nline\0two", 17));
    auto data = files().getDataFromFile(_dir + "/text.txt");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->size(), 17u);
    EXPECT_EQ(files().getStringFromFile(_dir + "/text.txt"), std::string("line one\nline\0two", 17));

    LogCapture capture;
    EXPECT_FALSE(files().getDataFromFile(_dir + "/missing.txt"));
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(files().getStringFromFile("missing.txt"), "");
    EXPECT_FALSE(files().getDataFromFile(_dir)) << "a folder reads as nothing";
    // The count runs on from the one above: the missing relative name and the folder add one line
    // each, 1 + 2 = 3.
    EXPECT_EQ(capture.lines().size(), 3u);
}

TEST_F(FileUtilsTest, WriteReplacesTheFileWholeAndLeavesNoTemporaryFile)
{
    const std::string path = _dir + "/ZedeVuv.zip";
    ASSERT_TRUE(files().writeDataToFile({1, 2, 3, 4, 5}, path));
    // The second content is shorter on purpose. Overwriting in place without truncating would
    // leave 9, 8, 3, 4, 5.
    ASSERT_TRUE(files().writeDataToFile({9, 8}, path));
    EXPECT_EQ(files().getDataFromFile(path), (std::vector<std::uint8_t>{9, 8}));
    ASSERT_TRUE(files().writeDataToFile({}, path));
    // An empty file gives a result that is present and holds no bytes, which differs from the
    // absent result of a missing file.
    EXPECT_EQ(files().getDataFromFile(path), std::vector<std::uint8_t>{});
    // Only the target itself may be left in the folder; a forgotten temporary file would make this
    // 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(_dir), fs::directory_iterator()), 1);

    LogCapture capture;
    EXPECT_FALSE(files().writeDataToFile({1}, _dir + "/no-such-folder/file"));
    EXPECT_EQ(capture.lines().size(), 1u);
    // A write does not create missing parent folders, unlike setWritablePath.
    EXPECT_FALSE(fs::exists(_dir + "/no-such-folder"));
}

TEST_F(FileUtilsTest, FailedRenameRemovesTheTemporaryFile)
{
    fs::create_directory(_dir + "/blocker");
    LogCapture capture;
    // A folder in the way of the rename: the write fails after the temporary file was written.
    EXPECT_FALSE(files().writeDataToFile({1}, _dir + "/blocker"));
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(fs::is_directory(_dir + "/blocker"));
    // The one entry left is the blocking folder, so the temporary file is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(_dir), fs::directory_iterator()), 1);
}

struct PlistFileCase {
    const char* file;
    bool asMap;
    std::size_t expectedSize; // 0: empty result with one log line
};

// Combines the temporary folder and root handling of FileUtilsTest with GetParam(), so that one
// test body runs for each row.
class FileUtilsPlist : public FileUtilsTest, public ::testing::WithParamInterface<PlistFileCase> {};

TEST_P(FileUtilsPlist, ReadsTheRightKindOrGivesEmptyWithOneLogLine)
{
    const auto& c = GetParam();
    LogCapture capture;
    // Both readers are reduced to a size, which lets a row choose between them with asMap.
    const std::size_t size = c.asMap ? files().getVariantMapFromFile(c.file).size()
                                     : files().getVariantVectorFromFile(c.file).size();
    EXPECT_EQ(size, c.expectedSize);
    EXPECT_EQ(capture.lines().size(), c.expectedSize == 0 ? 1u : 0u);
}

// The first three rows ask for the kind the root really has and get 9 keys, 9 keys and 2 elements.
// The others ask for the wrong kind, a missing file or one that does not parse, and each must cost
// exactly one log line.
INSTANTIATE_TEST_SUITE_P(Cases, FileUtilsPlist,
                         ::testing::Values(PlistFileCase{"table.xml.plist", true, 9},
                                           PlistFileCase{"table.bin.plist", true, 9},
                                           PlistFileCase{"list.plist", false, 2},
                                           PlistFileCase{"list.plist", true, 0},
                                           PlistFileCase{"table.xml.plist", false, 0},
                                           PlistFileCase{"missing.plist", true, 0},
                                           PlistFileCase{"missing.plist", false, 0},
                                           PlistFileCase{"broken.plist", true, 0},
                                           PlistFileCase{"broken.plist", false, 0},
                                           PlistFileCase{"README.md", true, 0}));

// Tables are parsed once while their file stays; every kind of change is read again.
TEST_F(FileUtilsTest, PlistReadAgainSeesEachChangeOfItsFile)
{
    auto plist = [](const std::string& value) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>k</key><string>" +
               value + "</string></dict></plist>\n";
    };
    const std::string path = _dir + "/table.plist";
    // Dated an hour back: freshly written files are never kept.
    auto age = [&]() { fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1)); };
    auto valueOf = [&]() {
        engine::VariantMap map = files().getVariantMapFromFile(path);
        return map.count("k") ? map.at("k").asString() : std::string("<none>");
    };
    writeText("table.plist", plist("one"));
    age();
    EXPECT_EQ(valueOf(), "one");
    // Nothing changed since the last read, so a kept table and a fresh parse must give the same
    // answer.
    EXPECT_EQ(valueOf(), "one");
    // "two" is as long as "one", so the file size stays the same and cannot be what reveals the
    // change.
    const std::string two = plist("two");
    ASSERT_TRUE(files().writeDataToFile(std::vector<std::uint8_t>(two.begin(), two.end()), path)); // by rename
    age();
    EXPECT_EQ(valueOf(), "two");
    writeText("table.plist", plist("three, longer")); // in place
    age();
    EXPECT_EQ(valueOf(), "three, longer");
    // The same file has just been read as a map; that must not make the vector reader succeed.
    EXPECT_TRUE(files().getVariantVectorFromFile(path).empty()); // still the wrong kind
    fs::remove(path);
    // Capturing starts only here, so the log line of the wrong-kind read above is not counted.
    LogCapture capture;
    EXPECT_EQ(valueOf(), "<none>");
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(FileUtilsTest, EmptyPlistFileGivesEmptyWithOneLogLine)
{
    writeText("empty.plist", "");
    LogCapture capture;
    EXPECT_TRUE(files().getVariantMapFromFile(_dir + "/empty.plist").empty());
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(FileUtilsTest, ReadsAnEntryOfAZipUnderTheAssetRoot)
{
    // The archive name is relative and is resolved against the resource root, as other asset names
    // are.
    auto icon = files().getFileDataFromZip("archive.zip", "ZedeVuv/icon.png");
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->size(), 1024u);
    EXPECT_EQ((*icon)[255], 255);
    LogCapture capture;
    EXPECT_FALSE(files().getFileDataFromZip("archive.zip", "ZedeVuv/missing.png"));
    // Nothing was written to the temporary folder, so here the archive itself is missing, while
    // the call above misses only the entry. Each failure logs one line.
    EXPECT_FALSE(files().getFileDataFromZip(_dir + "/ZedeVuv.zip", "ZedeVuv/icon.png"));
    EXPECT_EQ(capture.lines().size(), 2u);
}

} // namespace
