#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kStartPoints = 100000;
constexpr int kPackPrice = 5; // the pack of one stamina item in the sample table

// The lines that reach the shop from a later start with the prologue done.
std::string shopScript(int purchases)
{
    std::string s = "store-set simNewGameFlag bool true\n"
                    "store-set simTutorialFlag bool true\n"
                    "store-set simDailyBonus_2026-1-1 bool true\n"
                    "store-set simOpenChara01 bool true\n"
                    "store-set simHelpFirstViewList01 bool true\n"
                    "store-set simHelpFirstViewList07 bool true\n";
    s += "run 2\nwait-workers\nwait-workers\nrun 3\nwait-for MenuHeaderItem 5\nrun 1\n"
         "tap menuOpenButton\nrun 0.5\ntap shopButton\nrun 1\n";
    for (int i = 0; i < purchases; ++i)
        s += "tap buyItemBtn0101\nstep 15\ntap buyButton\necho bought\ntap okButton\nstep 15\n";
    return s;
}

// The game program on a data folder, its standard output read line by line.
class Game {
public:
    Game(const fs::path& folder, const std::string& script, bool seedPoints)
    {
        const fs::path file = folder / (seedPoints ? "first.script" : "again.script");
        std::ofstream(file) << (seedPoints ? "store-set simUserPointCount int " + std::to_string(kStartPoints) + "\n"
                                           : std::string())
                            << script;
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string data = (folder / "data").string();
        std::vector<std::string> args = {SIMGAME_PROGRAM, "--resources", TEST_RESOURCES_DIR, "--start-time",
                                         "1767225600",    "--data-dir",  data,               "--script",
                                         file.string()};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&_pid, SIMGAME_PROGRAM, &actions, nullptr, argv.data(), environ) != 0)
            _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        _out = fdopen(out[0], "r");
    }
    ~Game()
    {
        if (_pid > 0)
            finish(true);
        if (_out)
            fclose(_out);
    }
    bool running() const { return _pid > 0 && _out; }
    // The next line of output; false at its end.
    bool line(std::string& text)
    {
        char buffer[256];
        if (!_out || !fgets(buffer, sizeof buffer, _out))
            return false;
        text = buffer;
        return true;
    }
    // Kills it (SIGKILL) or waits for its end; its exit code, or -signal.
    int finish(bool kill)
    {
        if (_pid <= 0)
            return -1;
        if (kill)
            ::kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

private:
    pid_t _pid = -1;
    FILE* _out = nullptr;
};

struct Balance {
    int points;
    int items;
};

Balance stored(const fs::path& folder)
{
    engine::KeyValueStore store;
    if (!store.open((folder / "data" / "UserDefault.sqlite").string()))
        return {-1, -1};
    return {store.getIntegerForKey("simUserPointCount", -1), store.getIntegerForKey("simItemStamina", 0)};
}

// A purchase cut off anywhere by a kill -9 leaves points and items agreeing: both changed or
// neither. Each round kills the game at a seeded moment of a run of purchases, checks the
// store, then starts the game again on the same data and buys once more.
TEST(PurchaseKill, PointsAndItemsAgreeAfterAKillAnywhere)
{
    std::mt19937 random(20260101);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const fs::path folder = fs::temp_directory_path() / ("purchase-kill-" + std::to_string(::getpid()) + "-" +
                                                              std::to_string(round));
        fs::remove_all(folder);
        fs::create_directories(folder);
        const int before = std::uniform_int_distribution<int>(1, 6)(random);
        const int spin = std::uniform_int_distribution<int>(0, 400000)(random);
        int bought = 0;
        {
            Game game(folder, shopScript(200), true);
            ASSERT_TRUE(game.running());
            std::string text;
            while (bought < before && game.line(text))
                bought += text.rfind("bought", 0) == 0;
            ASSERT_EQ(bought, before) << "the game ended before its purchases";
            // A seeded stretch of work: the kill lands somewhere in a later purchase.
            volatile unsigned sink = 0;
            for (int i = 0; i < spin; ++i)
                sink = sink + static_cast<unsigned>(i);
            EXPECT_EQ(game.finish(true), -SIGKILL);
        }
        const Balance after = stored(folder);
        ASSERT_GE(after.items, bought);
        EXPECT_EQ(after.points + kPackPrice * after.items, kStartPoints)
            << after.points << " points and " << after.items << " items";

        // Started again on the same data: the game goes on from what was stored.
        {
            Game game(folder, shopScript(1), false);
            ASSERT_TRUE(game.running());
            std::string text;
            while (game.line(text)) {
            }
            EXPECT_EQ(game.finish(false), 0);
        }
        const Balance again = stored(folder);
        EXPECT_EQ(again.items, after.items + 1);
        EXPECT_EQ(again.points, after.points - kPackPrice);
        fs::remove_all(folder);
    }
}

} // namespace
