/*
 * Runs one test body over a table of cases, each of which builds its own store file. The body
 * closes the store, puts the file in its place, opens it, then plays a first start through the
 * name dialog. The file's bytes are read before the opening and after the play, so a write at any
 * point between would show.
 */
#include "support/ScreenTest.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Case {
    const char* name;
    const char* reason;
    std::function<void(const std::string&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// A store file the game cannot use: the game starts all the same, as a first start on
// defaults held in memory, says so in the log, and leaves the file as it found it.
class StoreFile : public gametest::ScreenTest, public ::testing::WithParamInterface<Case> {};

TEST_P(StoreFile, TheGameStartsOnDefaultsInMemoryAndLeavesTheFileAlone)
{
    const std::filesystem::path file = dataFolder() / "UserDefault.sqlite";
    auto& store = engine::KeyValueStore::getInstance();
    // The store must let go of its current file before that file is removed and another is made
    // under the same path.
    store.close();
    std::filesystem::remove(file);
    GetParam().make(file.string());
    const std::string before = bytesOf(file);
    // The capture has to start before open(), or the reason logged there would be missed.
    engine::LogCapture log;
    // The game's store, opened from the data folder as at launch.
    EXPECT_FALSE(store.open(file.string()));
    EXPECT_TRUE(log.contains(GetParam().reason));
    EXPECT_TRUE(log.contains("progress is kept in memory only"));

    ASSERT_TRUE(startGame());
    ASSERT_TRUE(run("run 2.1\nwait-workers\nwait-workers\nrun 1.6\nwait-for MainGame 1\nwait-workers\n"
                    "wait-for MyProfileDialog 1"));
    EXPECT_TRUE(expectText("请告诉我你的名字"));
    ASSERT_TRUE(run("tap EditBox\ntype Yuki\nreturn\ntap decisionBtn\ntap beginButton\ntap endButton"));
    EXPECT_EQ(storeString("simUserName"), "Yuki") << "kept while the game runs";
    EXPECT_EQ(storeInt("simNewGameFlag"), 1);
    EXPECT_EQ(bytesOf(file), before) << "the file is not written";
    // SQLite keeps its write-ahead log beside the database under this suffix.
    EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
}

// Builds a readable database with user_version 7 and one extra column, so that it is refused for
// its format and not as damaged.
void newerDatabase(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE entries (key BLOB PRIMARY KEY, kind INTEGER, value, extra);"
                     "INSERT INTO entries VALUES (CAST('simNewGameFlag' AS BLOB), 0, 1, 'x');"
                     "PRAGMA user_version = 7",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

const Case kCases[] = {
    {"unreadable", "file is not a database",
     [](const std::string& path) { std::ofstream(path, std::ios::binary) << std::string(4096, '\x5a'); }},
    {"newer", "written by a newer version (format 7, this build reads 1)", newerDatabase},
};

// Each case name becomes part of a test name, so it must be unique and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, StoreFile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
