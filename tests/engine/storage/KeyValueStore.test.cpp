/*
 * Checks a key-value store that keeps typed settings in an SQLite file, from plain round trips up
 * to a killed process. Tests set values through the store, then read them back through the same
 * object, a reopened one or a separate connection, which shows what has really reached the file.
 * Batches group sets into one transaction and hold off other threads until the outermost one ends.
 * Failure tests lock, damage or protect the file, or make one set fail, and check return values,
 * log lines and what is left stored. The crash test runs this same binary as a child that writes
 * until it is killed.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/WorkerThreads.h"
#include "support/engine/StoreFileLock.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::KeyValueStore;
using engine::LogCapture;
using enginetest::StoreFileLock;

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder with a freshly opened store in it, so no test sees
// another's keys. Tests that need a second file put it in the same folder, where TearDown removes
// it too.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/kvstore-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        _dir = pattern;
        ASSERT_TRUE(_store.open(file()));
    }
    void TearDown() override
    {
        // Closed before the folder goes, so that the store is not left holding a deleted file.
        _store.close();
        fs::remove_all(_dir);
    }
    std::string file() const { return _dir + "/UserDefault.sqlite"; }

    std::string _dir;
    KeyValueStore _store;
};

TEST_F(KeyValueStoreTest, TypedValuesRoundTripAndSurviveReopening)
{
    _store.setBoolForKey("simEnding", true);
    // Written as a subtraction because 2147483648 does not fit an int, so the smallest int cannot
    // be written as a plain negated literal.
    _store.setIntegerForKey("simUserPointCount", -2147483647 - 1);
    _store.setIntegerForKey("simStaminaMax", 2147483647);
    _store.setFloatForKey("simDeviceDefaultHeight", 1136.5f);
    _store.setFloatForKey("tiny", 1.0e-30f);
    _store.setStringForKey("simUserName", "羽奈 ●●●");
    // The length is given because a plain C string would end at the NUL. The last byte, 0xff, is
    // not valid UTF-8, so the value must be kept as bytes.
    _store.setStringForKey("bytes", std::string("a\0b\xff", 4));
    _store.setStringForKey("empty", "");
    // The first pass reads through the connection that made the sets; the second reads after a
    // close and reopen, so its values must come from the file.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(_store.getBoolForKey("simEnding"));
        EXPECT_EQ(_store.getIntegerForKey("simUserPointCount"), -2147483647 - 1);
        EXPECT_EQ(_store.getIntegerForKey("simStaminaMax"), 2147483647);
        EXPECT_EQ(_store.getFloatForKey("simDeviceDefaultHeight"), 1136.5f);
        EXPECT_EQ(_store.getFloatForKey("tiny"), 1.0e-30f);
        EXPECT_EQ(_store.getStringForKey("simUserName"), "羽奈 ●●●");
        EXPECT_EQ(_store.getStringForKey("bytes"), std::string("a\0b\xff", 4));
        // A stored empty string is a value: the default must not take its place.
        EXPECT_EQ(_store.getStringForKey("empty", "default"), "");
        _store.close();
        ASSERT_TRUE(_store.open(file()));
    }
}

TEST_F(KeyValueStoreTest, AbsentKeysGiveTheDefaultAndDifferFromFalseAndZero)
{
    EXPECT_FALSE(_store.hasKey("simLimeAggregateFlag"));
    EXPECT_TRUE(_store.getBoolForKey("simLimeAggregateFlag", true));
    EXPECT_EQ(_store.getIntegerForKey("simCharaQuestionNo", 1), 1);
    EXPECT_EQ(_store.getFloatForKey("simDeviceDefaultHeight", 1136.0f), 1136.0f);
    EXPECT_EQ(_store.getStringForKey("simPlayingBgmPath", "stop"), "stop");

    // Each of these is the zero of its type, and the defaults passed below differ from it. A store
    // that took zero or empty for "absent" would return the defaults.
    _store.setBoolForKey("simLimeAggregateFlag", false);
    _store.setIntegerForKey("simCharaQuestionNo", 0);
    _store.setFloatForKey("simDeviceDefaultHeight", 0.0f);
    _store.setStringForKey("simPlayingBgmPath", "");
    EXPECT_TRUE(_store.hasKey("simLimeAggregateFlag"));
    EXPECT_FALSE(_store.getBoolForKey("simLimeAggregateFlag", true));
    EXPECT_EQ(_store.getIntegerForKey("simCharaQuestionNo", 1), 0);
    EXPECT_EQ(_store.getFloatForKey("simDeviceDefaultHeight", 1136.0f), 0.0f);
    EXPECT_EQ(_store.getStringForKey("simPlayingBgmPath", "stop"), "");
}

TEST_F(KeyValueStoreTest, LaterSetReplacesTheValueAndItsType)
{
    _store.setIntegerForKey("k", 5);
    _store.setIntegerForKey("k", 6);
    EXPECT_EQ(_store.getIntegerForKey("k"), 6);
    _store.setStringForKey("k", "text");
    EXPECT_EQ(_store.getStringForKey("k"), "text");
    // A bool is readable through the other getters: true comes back as the integer 1 and as the
    // text "1".
    _store.setBoolForKey("k", true);
    EXPECT_EQ(_store.getIntegerForKey("k"), 1);
    EXPECT_EQ(_store.getStringForKey("k"), "1");
}

// Each key is stored exactly as given; its neighbours with one byte more or less stay unread.
TEST_F(KeyValueStoreTest, KeysAreByteExact)
{
    // The list pairs near twins, such as a leading or trailing space, a change of case, or "nul"
    // against the same bytes followed by a NUL and more. The others hold printf directives,
    // quotes, SQL fragments, a bind parameter name and the empty key, none of which may be
    // interpreted.
    const std::vector<std::string> keys = {
        " simUserChara%02dQuestionBrowse",
        " simUserChara01QuestionBrowse",
        "simUserChara01QuestionBrowse",
        "simUserChara01QuestionBrowse ",
        "simUserChara01questionbrowse",
        "sim_quest_item_received_it's \"quoted\"",
        "100% of %s %d %n",
        "'; DROP TABLE entries; --",
        "\" OR 1=1 --",
        "?1",
        "simDailyBonus_2024-3-7",
        "有新信息。",
        std::string("nul\0inside", 10),
        std::string("nul"),
        "",
    };
    // Each key gets its own number, 100 for the first and 114 for the last. If two keys were
    // folded into one, the later set would overwrite the earlier and the read loop would find the
    // wrong number.
    for (std::size_t i = 0; i < keys.size(); ++i)
        _store.setIntegerForKey(keys[i], static_cast<int>(i) + 100);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(_store.hasKey(keys[i])) << i;
        EXPECT_EQ(_store.getIntegerForKey(keys[i]), static_cast<int>(i) + 100) << keys[i];
    }
    // Near misses of stored keys: a dropped space, an extra space, a backslash and a zero in place
    // of the NUL byte, a missing last character and a zero-padded date.
    for (const char* unread : {"simUserChara%02dQuestionBrowse", "  simUserChara01QuestionBrowse", "nul\\0inside",
                               "'; DROP TABLE entries; -", "simDailyBonus_2024-03-07"})
        EXPECT_FALSE(_store.hasKey(unread)) << unread;

    // Counting rows through a separate connection shows that there is one row per key, with
    // nothing extra, and that the table outlived the key that spells DROP TABLE. Read-only mode
    // keeps the check from changing or creating the file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM entries", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), static_cast<int>(keys.size()));
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST_F(KeyValueStoreTest, ValuesThatLookLikeSqlAreJustValues)
{
    // Pasted into a quoted SQL literal, this text would close the statement and empty the table.
    // The second key is there to show that no other row was lost.
    const std::string value = "x'); DELETE FROM entries; --";
    _store.setStringForKey("simUserName", value);
    _store.setStringForKey("other", "kept");
    EXPECT_EQ(_store.getStringForKey("simUserName"), value);
    EXPECT_EQ(_store.getStringForKey("other"), "kept");
}

TEST_F(KeyValueStoreTest, BatchCommitsWhenTheOutermostBatchEnds)
{
    {
        KeyValueStore::Batch outer(_store);
        _store.setIntegerForKey("a", 1);
        {
            // A nested Batch joins the outer transaction: its end commits nothing by itself, which
            // the second store below confirms.
            KeyValueStore::Batch inner(_store);
            _store.setIntegerForKey("b", 2);
        }
        EXPECT_EQ(_store.getIntegerForKey("b"), 2) << "the batch's thread reads its own sets";

        // A second store has its own connection and so sees committed data only. Opening it must
        // work even while the first store has a write transaction open.
        KeyValueStore other;
        ASSERT_TRUE(other.open(file()));
        EXPECT_FALSE(other.hasKey("a")) << "nothing is committed before the outer batch ends";
        EXPECT_FALSE(other.hasKey("b"));
    }
    KeyValueStore other;
    ASSERT_TRUE(other.open(file()));
    EXPECT_EQ(other.getIntegerForKey("a"), 1);
    EXPECT_EQ(other.getIntegerForKey("b"), 2);
}

TEST_F(KeyValueStoreTest, OtherThreadsWaitForAnOpenBatch)
{
    std::atomic<bool> started{false};
    std::atomic<bool> otherDone{false};
    // Declared outside the block so that it can be joined after the Batch has ended. Joining
    // inside would hang, because the thread waits for the Batch and the Batch would wait for the
    // join.
    std::thread other;
    {
        KeyValueStore::Batch batch(_store);
        _store.setIntegerForKey("counter", 10);
        other = std::thread([&] {
            started = true;
            _store.setIntegerForKey("counter", _store.getIntegerForKey("counter") + 1);
            otherDone = true;
        });
        // Without this wait the check below could pass just because the thread had not been
        // scheduled yet.
        while (!started)
            std::this_thread::yield();
        // That something does not happen can only be watched for a while, so the loop is bounded.
        // It stops early if the other thread does get through.
        for (int i = 0; i < 20000 && !otherDone; ++i)
            std::this_thread::yield();
        EXPECT_FALSE(otherDone) << "another thread got through while the batch was open";
        // Tells the two orders apart: a read after the Batch gives 20 + 1 = 21, while a read let
        // in earlier would have seen 10.
        _store.setIntegerForKey("counter", 20);
    }
    other.join();
    EXPECT_EQ(_store.getIntegerForKey("counter"), 21) << "the other thread's read-add-write ran after the batch";
}

TEST_F(KeyValueStoreTest, ConcurrentSetsFromManyThreadsAllLand)
{
    constexpr int THREADS = 8;
    constexpr int KEYS = 100;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([this, t] {
            for (int i = 0; i < KEYS; ++i) {
                const std::string key = "t" + std::to_string(t) + "_" + std::to_string(i);
                // One round in ten sets its pair inside a Batch, so batches and single sets from
                // different threads compete for the store. No two threads share a key.
                if (i % 10 == 0) {
                    KeyValueStore::Batch batch(_store);
                    _store.setIntegerForKey(key, i);
                    _store.setStringForKey(key + "s", key);
                } else {
                    _store.setIntegerForKey(key, i);
                    _store.setStringForKey(key + "s", key);
                }
                (void)_store.getIntegerForKey(key);
            }
        });
    for (auto& t : threads)
        t.join();
    // Reopening makes the checks read what reached the file: 8 threads with 100 rounds of two keys
    // each, 1600 entries.
    _store.close();
    ASSERT_TRUE(_store.open(file()));
    for (int t = 0; t < THREADS; ++t)
        for (int i = 0; i < KEYS; ++i) {
            const std::string key = "t" + std::to_string(t) + "_" + std::to_string(i);
            // The default of -1 is never stored, so a missing key cannot pass for the value 0 of
            // round 0.
            ASSERT_EQ(_store.getIntegerForKey(key, -1), i) << key;
            ASSERT_EQ(_store.getStringForKey(key + "s"), key);
        }
}

// Reads in binary mode so that the comparison is byte for byte. A file that cannot be opened gives
// an empty string and no error.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An SQLite file holding one entry in our table, with the given user_version.
void writeDatabase(const std::string& path, int version)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql = "CREATE TABLE entries (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
                            "WITHOUT ROWID; INSERT INTO entries VALUES (CAST('simTotalOpenChara' AS BLOB), 1, 5);"
                            "PRAGMA user_version = " +
                            std::to_string(version);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A file the store cannot use is left byte for byte as it was: the store runs in memory on
// defaults, keeps what is set until the process ends, and says why in the log.
TEST_F(KeyValueStoreTest, AFileThatCannotBeUsedIsLeftAloneAndTheStoreRunsInMemory)
{
    _store.close();
    // One unusable file: name also becomes the file name, reason is text that must occur in a log
    // line, and make builds the file at the path it is given.
    struct Case {
        const char* name;
        std::string reason;
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"junk", "cannot read", [](const std::string& f) { std::ofstream(f) << std::string(8192, 'j'); }},
        {"newer", "written by a newer version (format 2, this build reads 1)",
         [](const std::string& f) { writeDatabase(f, 2); }},
        {"damaged header", "cannot read",
         [](const std::string& f) {
             writeDatabase(f, 1);
             // Opening for both in and out keeps the existing content, so just the first 21 bytes
             // change. They cover the 16-byte signature at the start of an SQLite file, while the
             // rest stays a real database.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(0);
             io << "not a database at all";
         }},
        {"write-protected", "is write-protected",
         [](const std::string& f) {
             writeDatabase(f, 1);
             // Replaces all permission bits, leaving read for the owner. TearDown can still delete
             // the file, as deleting depends on the folder's permissions.
             fs::permissions(f, fs::perms::owner_read);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (::geteuid() == 0 && c.reason == "is write-protected")
            continue; // root writes a write-protected file all the same
        const std::string path = _dir + "/" + c.name + ".sqlite";
        c.make(path);
        // Taken after make and before open, so that any write by the store shows up in the
        // comparison at the end.
        const std::string before = fileBytes(path);
        LogCapture capture;
        // A false result does not mean a closed store: it is open and usable, but in memory, with
        // an empty path.
        EXPECT_FALSE(_store.open(path));
        bool named = false;
        for (const std::string& line : capture.lines())
            named = named || line.find(c.reason) != std::string::npos;
        EXPECT_TRUE(named) << "the log says why";
        EXPECT_TRUE(capture.contains("is left as it is; progress is kept in memory only"));
        EXPECT_TRUE(_store.isInMemory());
        EXPECT_TRUE(_store.isOpen());
        EXPECT_EQ(_store.path(), "");
        // The newer and the write-protected file hold 5 under this key, so a 0 shows that the
        // store did not take over even what it could have read.
        EXPECT_EQ(_store.getIntegerForKey("simTotalOpenChara", 0), 0) << "nothing of the file is read";
        EXPECT_TRUE(_store.setIntegerForKey("simTotalOpenChara", 3));
        EXPECT_EQ(_store.getIntegerForKey("simTotalOpenChara"), 3);
        {
            KeyValueStore::Batch batch(_store);
            _store.setBoolForKey("simNewGameFlag", true);
            EXPECT_TRUE(batch.commit());
        }
        _store.close();
        EXPECT_EQ(fileBytes(path), before) << "the file is not written";
        // SQLite may create a write-ahead log next to a database it opens; leaving the file alone
        // includes leaving none behind.
        EXPECT_FALSE(fs::exists(path + "-wal"));
    }
    // A missing folder ends in memory as well, and the store does not create the folder on the
    // way.
    EXPECT_FALSE(_store.open(_dir + "/no-such-folder/store.sqlite"));
    EXPECT_TRUE(_store.isInMemory());
    EXPECT_FALSE(fs::exists(_dir + "/no-such-folder"));
}

TEST_F(KeyValueStoreTest, NewFilesAreStampedWithTheFormatAndOlderUnstampedOnesAreReadAndStamped)
{
    // Reads the stamp through its own read-only connection, so that looking does not alter it. It
    // returns -1 if the file cannot be opened, which no expected version matches. The handle is
    // closed in either case, since SQLite can hand one back even when opening fails.
    auto version = [](const std::string& path) {
        sqlite3* db = nullptr;
        int v = -1;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_exec(
                db, "PRAGMA user_version",
                [](void* out, int, char** values, char**) {
                    *static_cast<int*>(out) = std::atoi(values[0]);
                    return 0;
                },
                &v, nullptr);
        }
        sqlite3_close(db);
        return v;
    };
    _store.close();
    EXPECT_EQ(version(file()), KeyValueStore::FORMAT_VERSION);
    const std::string old = _dir + "/old.sqlite";
    // Zero is what SQLite reports for a file whose user_version was never set, so this stands for
    // an unstamped file. It must be read, not refused, and carry the current stamp afterwards.
    writeDatabase(old, 0);
    ASSERT_TRUE(_store.open(old));
    EXPECT_FALSE(_store.isInMemory());
    EXPECT_EQ(_store.getIntegerForKey("simTotalOpenChara"), 5);
    _store.close();
    EXPECT_EQ(version(old), KeyValueStore::FORMAT_VERSION);
}

TEST_F(KeyValueStoreTest, AClosedStoreReadsDefaultsAndLogsLostSets)
{
    // An explicit close is final until the next open: unlike a store that was never opened, this
    // one does not fall back to the default file.
    _store.close();
    LogCapture capture;
    EXPECT_EQ(_store.getIntegerForKey("k", 7), 7) << "a closed store reads defaults";
    _store.setIntegerForKey("k", 1);
    // The capture covers the read as well, so the single line also shows that reading a default
    // logs nothing.
    EXPECT_EQ(capture.lines().size(), 1u) << "a lost set is logged";
    EXPECT_EQ(_store.path(), "");
}

TEST_F(KeyValueStoreTest, FirstUseWithoutOpenOpensTheDefaultFileInTheWritableFolder)
{
    // FileUtils is one shared instance, so the old path is saved here and put back at the end for
    // the tests that follow.
    auto& files = engine::FileUtils::getInstance();
    const std::string oldWritable = files.getWritablePath();
    files.setWritablePath(_dir + "/writable");
    {
        // Neither constructing the store nor asking isOpen() opens a file; the first set does. The
        // block ends the store's life before the same file is opened by path.
        KeyValueStore fresh;
        EXPECT_FALSE(fresh.isOpen());
        fresh.setIntegerForKey("simTotalOpenChara", 3);
        EXPECT_EQ(fresh.path(), _dir + "/writable/UserDefault.sqlite");
    }
    KeyValueStore reopened;
    ASSERT_TRUE(reopened.open(_dir + "/writable/UserDefault.sqlite"));
    EXPECT_EQ(reopened.getIntegerForKey("simTotalOpenChara"), 3);
    files.setWritablePath(oldWritable);
}

// The child side of the crash test: when the test binary runs with KVSTORE_CRASH_CHILD set to
// "<store path>:<pipe fd>", it writes keys until it is killed, reporting each returned set.
// It runs before main, so the parent's GoogleTest never starts in the child.
struct CrashChild {
    // Returns at once in a normal run. With the variable set it never returns: it loops until the
    // kill, or leaves through _exit with code 3 if the store does not open or 4 if a report cannot
    // be written.
    CrashChild()
    {
        const char* spec = std::getenv("KVSTORE_CRASH_CHILD");
        if (!spec)
            return;
        const std::string s = spec;
        // Searching from the right finds the separator in front of the descriptor even if the path
        // holds colons itself.
        const auto colon = s.rfind(':');
        const std::string path = s.substr(0, colon);
        const int fd = std::atoi(s.c_str() + colon + 1);
        KeyValueStore store;
        if (!store.open(path))
            ::_exit(3);
        // Every sixteenth round, i = 15, 31, 47 and so on, is a Batch of ten keys; the others make
        // two single sets. The parent works out from i alone which keys to expect.
        for (std::uint32_t i = 0;; ++i) {
            if (i % 16 == 15) {
                // Ten keys in one Batch: reported once, when it has ended.
                KeyValueStore::Batch batch(store);
                for (int k = 0; k < 10; ++k)
                    store.setIntegerForKey("batch" + std::to_string(i) + "_" + std::to_string(k), k);
            } else {
                store.setStringForKey("key" + std::to_string(i), "value '" + std::to_string(i) + "'");
                store.setIntegerForKey("int" + std::to_string(i), static_cast<int>(i));
            }
            // Sent after the round's sets have returned and any Batch has been destroyed, so a
            // number in the pipe stands for finished work.
            if (::write(fd, &i, sizeof i) != sizeof i)
                ::_exit(4);
        }
    }
};
// A static object, so its constructor runs while the program starts, before main.
const CrashChild crashChild;

TEST_F(KeyValueStoreTest, EveryReportedSetSurvivesAKillMidBurst)
{
    // Leaves the child as the only process with the file open while it writes.
    _store.close();
    int fds[2];
    // Both ends close on exec, so the child does not keep the read end or the original write end.
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    // Picks the lowest free descriptor from 100 up, and the copy does not inherit the
    // close-on-exec flag. Its number goes into the child's environment, so it has to stay the same
    // across exec.
    const int childEnd = ::fcntl(fds[1], F_DUPFD, 100); // without O_CLOEXEC: inherited by the child
    ASSERT_GE(childEnd, 0);
    ::close(fds[1]);

    const std::string spec = "KVSTORE_CRASH_CHILD=" + file() + ":" + std::to_string(childEnd);
    std::vector<std::string> env = {spec};
    // Copies the environment without any earlier setting of the variable, so the child finds one
    // value. The 20 is the length of the name including its equals sign.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "KVSTORE_CRASH_CHILD=", 20) != 0)
            env.emplace_back(*e);
    // Pointers are collected once env is complete, because a growing vector moves its strings and
    // would leave earlier pointers dangling.
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char self[] = "/proc/self/exe";
    // If the child ever got as far as main, this would make it list the tests instead of running
    // them.
    char filter[] = "--gtest_list_tests";
    char* argv[] = {self, filter, nullptr};

    // Arguments and environment are built before the fork, so the child has nothing to do but
    // exec. A failed exec ends it with 127 and does not let it run on as a second copy of the
    // test.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::execve("/proc/self/exe", argv, envp.data());
        ::_exit(127);
    }
    ::close(childEnd);

    std::vector<std::uint32_t> acknowledged;
    std::uint32_t value = 0;
    // The parent has closed its own write ends, so read returns 0 once the child is gone and an
    // early death ends the loop instead of hanging it. The 400 rounds, 0 to 399, include 25
    // batches.
    while (acknowledged.size() < 400 && ::read(fds[0], &value, sizeof value) == sizeof value)
        acknowledged.push_back(value);
    ASSERT_EQ(acknowledged.size(), 400u) << "the child stopped early";
    ::kill(pid, SIGKILL);
    int status = 0;
    // Once the child has been reaped nothing can write to the pipe any more, so the loop below
    // drains what is left and then meets end of file.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    // Reports already in the pipe were written before the kill: they count too.
    while (::read(fds[0], &value, sizeof value) == sizeof value)
        acknowledged.push_back(value);
    ::close(fds[0]);

    // Opens the file as the kill left it. From here on, each acknowledged round must be there in
    // full.
    ASSERT_TRUE(_store.open(file()));
    for (std::uint32_t i : acknowledged) {
        if (i % 16 == 15) {
            for (int k = 0; k < 10; ++k)
                ASSERT_EQ(_store.getIntegerForKey("batch" + std::to_string(i) + "_" + std::to_string(k), -1), k) << i;
        } else {
            ASSERT_EQ(_store.getStringForKey("key" + std::to_string(i)), "value '" + std::to_string(i) + "'") << i;
            ASSERT_EQ(_store.getIntegerForKey("int" + std::to_string(i), -1), static_cast<int>(i)) << i;
        }
    }
    // A batch the kill interrupted is all there or not there at all.
    const std::uint32_t next = acknowledged.back() + 1;
    // Sixteen rounds in a row hold exactly one Batch: if the last report was 399, it is number
    // 415. Ten keys are allowed as well as none, since the kill may fall between the commit and
    // the report.
    for (std::uint32_t i = next; i < next + 16; ++i)
        if (i % 16 == 15) {
            int present = 0;
            for (int k = 0; k < 10; ++k)
                present += _store.hasKey("batch" + std::to_string(i) + "_" + std::to_string(k)) ? 1 : 0;
            EXPECT_TRUE(present == 0 || present == 10) << present;
        }
    // The recovered store must accept new sets, not just give back old ones.
    _store.setIntegerForKey("after", 1);
    EXPECT_EQ(_store.getIntegerForKey("after"), 1);
    _store.close();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    // SQLite answers with a single row "ok" when it finds no damage; otherwise the rows describe
    // the problems.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

TEST_F(KeyValueStoreTest, TheMainThreadWaitsAQuarterSecondForALockedFileAndWorkersFiveSeconds)
{
    EXPECT_EQ(KeyValueStore::MAIN_THREAD_WAIT_MS, 250);
    EXPECT_EQ(KeyValueStore::WORKER_WAIT_MS, 5000);
    // Asks for the limit from an engine worker and brings it back through a promise; get() blocks
    // until the worker has answered.
    const auto onWorker = [&] {
        std::promise<int> limit;
        engine::WorkerThreads::start([&] { limit.set_value(_store.waitLimitMs()); });
        return limit.get_future().get();
    };
    EXPECT_EQ(_store.waitLimitMs(), KeyValueStore::MAIN_THREAD_WAIT_MS);
    EXPECT_EQ(onWorker(), KeyValueStore::WORKER_WAIT_MS);
    int fromOtherThread = -1;
    std::thread([&] { fromOtherThread = _store.waitLimitMs(); }).join();
    // The longer wait goes to engine workers, not to whatever thread is not the main one: a plain
    // std::thread gets the short limit.
    EXPECT_EQ(fromOtherThread, KeyValueStore::MAIN_THREAD_WAIT_MS) << "a thread that is no engine worker";

    // The main thread's limit comes first, the workers' second. A negative limit is raised to 0,
    // which means no waiting.
    _store.setWaitLimits(-3, 40);
    EXPECT_EQ(_store.waitLimitMs(), 0);
    EXPECT_EQ(onWorker(), 40);
}

// Another connection holds the file's write lock: every kind of set fails with one log line and
// stores nothing; reads go on; once the lock is gone, sets work again.
TEST_F(KeyValueStoreTest, ASetWhileAnotherConnectionHoldsTheFileFailsAndStoresNothing)
{
    _store.setIntegerForKey("simUserPointCount", 30);
    LogCapture capture;
    {
        StoreFileLock lock(_store);
        ASSERT_TRUE(lock.held());
        EXPECT_FALSE(_store.setIntegerForKey("simUserPointCount", 5));
        EXPECT_FALSE(_store.setBoolForKey("b", true));
        EXPECT_FALSE(_store.setFloatForKey("f", 1.5f));
        EXPECT_FALSE(_store.setStringForKey("s", "x"));
        EXPECT_EQ(capture.count("cannot write"), 4u);
        // The total equals the count of "cannot write" lines, so no failed set adds a second
        // message of another kind.
        EXPECT_EQ(capture.lines().size(), 4u) << "one line per failed set";
        EXPECT_EQ(_store.getIntegerForKey("simUserPointCount"), 30) << "reads go on";
        // Released while the store stays open: the next set must work without reopening.
        lock.release();
        EXPECT_TRUE(_store.setStringForKey("s", "y"));
    }
    EXPECT_EQ(_store.getIntegerForKey("simUserPointCount"), 30);
    EXPECT_FALSE(_store.hasKey("b"));
    EXPECT_FALSE(_store.hasKey("f"));
    EXPECT_EQ(_store.getStringForKey("s"), "y");
}

TEST_F(KeyValueStoreTest, ABatchThatCannotBeginFailsEverySetAndWritesNothing)
{
    _store.setIntegerForKey("kept", 1);
    StoreFileLock lock(_store);
    LogCapture capture;
    bool committed = true;
    {
        // The Batch asks for the write lock when it is constructed, so the failure shows here and
        // not at the first set.
        KeyValueStore::Batch batch(_store);
        EXPECT_TRUE(capture.contains("BEGIN IMMEDIATE failed"));
        lock.release(); // too late: the Batch has failed already
        // The file is free by now, but storing this set alone would break the all-or-nothing
        // promise of the Batch.
        EXPECT_FALSE(_store.setIntegerForKey("a", 1));
        {
            // A nested Batch shares the failure of the outer one and cannot start a transaction of
            // its own.
            KeyValueStore::Batch inner(_store);
            EXPECT_FALSE(_store.setIntegerForKey("b", 2));
            EXPECT_FALSE(inner.commit());
        }
        EXPECT_FALSE(_store.setIntegerForKey("kept", 9));
        EXPECT_EQ(_store.getIntegerForKey("kept"), 1);
        committed = batch.commit();
        EXPECT_FALSE(batch.commit()) << "a second commit gives the same answer";
    }
    EXPECT_FALSE(committed);
    EXPECT_FALSE(_store.hasKey("a"));
    EXPECT_FALSE(_store.hasKey("b"));
    EXPECT_EQ(_store.getIntegerForKey("kept"), 1);

    // The next Batch starts afresh.
    KeyValueStore::Batch next(_store);
    // The failure ended with the Batch that had it, so the same key can now be set on the same
    // store.
    EXPECT_TRUE(_store.setIntegerForKey("a", 3));
    EXPECT_TRUE(next.commit());
    EXPECT_EQ(_store.getIntegerForKey("a"), 3);
}

// A trigger put into the file by another connection refuses one key: the set of it fails inside
// a Batch, which rolls back what it had set and refuses the rest.
TEST_F(KeyValueStoreTest, AFailedSetInsideABatchRollsTheWholeBatchBack)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The comparison casts to BLOB because that is how keys are stored. RAISE(ABORT) undoes just
    // the failing statement and leaves the transaction open, so the rollback of the earlier sets
    // has to come from the store.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = CAST('refused' AS BLOB)"
                           " BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    _store.setIntegerForKey("before", 1);
    EXPECT_FALSE(_store.setIntegerForKey("refused", 1)) << "the trigger works outside a Batch too";
    {
        KeyValueStore::Batch batch(_store);
        EXPECT_TRUE(_store.setIntegerForKey("first", 1));
        // Overwrites a value from before the Batch, so that the rollback has an old value to
        // restore and not only a new key to remove.
        EXPECT_TRUE(_store.setIntegerForKey("before", 2));
        LogCapture capture;
        EXPECT_FALSE(_store.setIntegerForKey("refused", 1));
        EXPECT_FALSE(_store.hasKey("first")) << "rolled back at once";
        EXPECT_EQ(_store.getIntegerForKey("before"), 1);
        // Refused because the transaction is already gone; let through, this set would be stored
        // on its own. Each of the two failed sets logs one line.
        EXPECT_FALSE(_store.setIntegerForKey("after", 1));
        EXPECT_EQ(capture.lines().size(), 2u);
        EXPECT_FALSE(batch.commit());
    }
    EXPECT_FALSE(_store.hasKey("first"));
    EXPECT_FALSE(_store.hasKey("after"));
    EXPECT_EQ(_store.getIntegerForKey("before"), 1);
    EXPECT_TRUE(_store.setIntegerForKey("after", 1));
}

TEST_F(KeyValueStoreTest, ABatchThatCommitsReportsItsSetsStored)
{
    KeyValueStore::Batch batch(_store);
    {
        KeyValueStore::Batch inner(_store);
        EXPECT_TRUE(_store.setIntegerForKey("a", 1));
        // True from a nested Batch does not mean stored: the outermost commit, further down,
        // decides that.
        EXPECT_TRUE(inner.commit()) << "nothing failed so far";
    }
    EXPECT_TRUE(batch.commit());
    KeyValueStore other;
    ASSERT_TRUE(other.open(file()));
    EXPECT_EQ(other.getIntegerForKey("a"), 1) << "committed by commit(), before the Batch went";
}

// A worker waiting for the locked file lets the store go between its tries, so the main
// thread's calls are not held up behind it; the worker's set lands once the file is free.
TEST_F(KeyValueStoreTest, AWorkerWaitingForALockedFileDoesNotHoldUpOtherThreads)
{
    _store.setIntegerForKey("simNowStamina", 4);
    StoreFileLock lock(_store);
    // No wait for the main thread and a minute for workers, so the worker is still trying
    // throughout the checks below.
    _store.setWaitLimits(0, 60000);
    std::atomic<bool> workerStarted{false};
    // -1 means not finished, 0 that the set failed and 1 that it was stored.
    std::atomic<int> workerResult{-1};
    engine::WorkerThreads::start([&] {
        workerStarted = true;
        workerResult = _store.setIntegerForKey("simChara01QuestionPushReadTime", 77) ? 1 : 0;
    });
    while (!workerStarted)
        std::this_thread::yield();
    // If the worker kept the store to itself while waiting, these reads would block until it gave
    // up, and its result would no longer be -1 below.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(_store.getIntegerForKey("simNowStamina"), 4);
    EXPECT_FALSE(_store.setIntegerForKey("simNowStamina", 5)) << "the main thread does not wait";
    EXPECT_EQ(workerResult.load(), -1) << "the worker is still waiting while the main thread went on";
    lock.release();
    // Waits for the worker to finish, so that its result and its key are settled before they are
    // read.
    engine::WorkerThreads::waitAll();
    EXPECT_EQ(workerResult.load(), 1);
    EXPECT_EQ(_store.getIntegerForKey("simChara01QuestionPushReadTime"), 77);
}

TEST_F(KeyValueStoreTest, EntriesListEveryKeySortedWithItsValueAsText)
{
    _store.setIntegerForKey("simPoint", 12);
    _store.setBoolForKey(" simLead", true);
    _store.setStringForKey("name", "小林");
    _store.setStringForKey("raw", std::string("a\0b", 3));
    // The expected order is by bytes and not by insertion: the leading space (0x20) sorts before
    // the letters. Numbers and bools come out as text, and the raw value keeps its NUL and its
    // length of 3.
    const auto entries = _store.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], (std::pair<std::string, std::string>{" simLead", "1"}));
    EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"name", "小林"}));
    EXPECT_EQ(entries[2], (std::pair<std::string, std::string>{"raw", std::string("a\0b", 3)}));
    EXPECT_EQ(entries[3], (std::pair<std::string, std::string>{"simPoint", "12"}));
}

} // namespace
