#include "support/WholeGameDriver.h"

#include "engine/io/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using gametest::WholeGameDriver;

// ---- The child: the whole game played in a data folder kept between runs ----
//
// WHOLE_GAME_DIR names the folder. With WHOLE_GAME_TRACE it writes the driver's action at
// each store write, one a line; with WHOLE_GAME_KILL ("ACTION<TAB>N") it sends itself SIGKILL
// right after the N-th store write made during that action in this process.

std::mutex actionMutex;
std::string currentAction;
std::string killAction;
long killAfter = 0;
long writesInAction = 0;
std::FILE* trace = nullptr;
// The rank of each action in the uninterrupted run (WHOLE_GAME_ORDER: one a line, in the order
// they first came): a run that passes the kill point's action without reaching its write
// (the point's step was done before, or wrote less this time) is killed at the first write
// of a later action.
std::map<std::string, int> ranks;

void onWrite()
{
    std::lock_guard<std::mutex> lock(actionMutex);
    if (trace)
        std::fprintf(trace, "%s\n", currentAction.c_str());
    if (killAction.empty())
        return;
    if (currentAction == killAction) {
        if (++writesInAction >= killAfter)
            std::raise(SIGKILL);
        return;
    }
    auto rank = ranks.find(currentAction);
    auto killRank = ranks.find(killAction);
    if (rank != ranks.end() && killRank != ranks.end() && rank->second > killRank->second)
        std::raise(SIGKILL);
}

class WholeGameChild : public WholeGameDriver {};

TEST_F(WholeGameChild, Play)
{
    const char* dir = std::getenv("WHOLE_GAME_DIR");
    if (!dir)
        GTEST_SKIP() << "run by WholeGameKill";
    // The game's store and writable folder are the kept folder's.
    auto& store = engine::KeyValueStore::getInstance();
    store.close();
    fs::create_directories(fs::path(dir) / "data");
    ASSERT_TRUE(store.open((fs::path(dir) / "UserDefault.sqlite").string()));
    engine::FileUtils::getInstance().setWritablePath((fs::path(dir) / "data").string() + "/");
    // A restart comes after every time the game stored: the clock goes on from the latest.
    long long latest = 0;
    std::set<std::string> unlocked;
    for (const auto& [k, v] : store.entries()) {
        if (k.find("Time") != std::string::npos) {
            const long long t = std::atoll(v.c_str());
            if (t > 1700000000 && t < 2000000000)
                latest = std::max(latest, t);
        }
        if (k.rfind("simOpenChara", 0) == 0 && v == "1")
            unlocked.insert(k);
    }
    if (latest > 0)
        clock().set(std::max<long long>(latest + 1, clock().now()));
    if (const char* t = std::getenv("WHOLE_GAME_TRACE"))
        trace = std::fopen(t, "a");
    if (const char* kill = std::getenv("WHOLE_GAME_KILL")) {
        const std::string spec = kill;
        killAction = spec.substr(0, spec.find('\t'));
        killAfter = std::atol(spec.c_str() + spec.find('\t') + 1);
        if (const char* order = std::getenv("WHOLE_GAME_ORDER")) {
            std::ifstream in(order);
            int n = 0;
            for (std::string line; std::getline(in, line);)
                ranks.emplace(line, n++);
        }
    }
    onAction = [](const std::string& action) {
        std::lock_guard<std::mutex> lock(actionMutex);
        currentAction = action;
        writesInAction = 0;
    };
    favourite = 3;
    engine::KeyValueStore::setWriteHook(onWrite);
    const auto result = startToHome();
    // No restart locks a character that was open.
    for (const std::string& k : unlocked)
        EXPECT_EQ(storeInt(k), 1) << k << " was open before the restart";
    const auto played = result ? playWholeGame() : result;
    engine::KeyValueStore::setWriteHook(nullptr);
    if (trace)
        std::fclose(trace);
    ASSERT_TRUE(played);
}

// ---- The parent ----

struct Outcome {
    bool killed = false;
    bool passed = false;
    std::string log;
};

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the child test in this program with the environment given.
Outcome runChild(const fs::path& dir, const std::vector<std::string>& env, const fs::path& log)
{
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::FILE* out = std::freopen(log.c_str(), "w", stdout);
        if (!out || ::dup2(::fileno(stdout), 2) < 0)
            ::_exit(127);
        ::setenv("WHOLE_GAME_DIR", dir.c_str(), 1);
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        ::execl(self.c_str(), self.c_str(), "--gtest_filter=WholeGameChild.Play", nullptr);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    Outcome outcome;
    outcome.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    outcome.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.log = readFile(log);
    return outcome;
}

// The stored progress: every key but those that depend on when things happened (times,
// dates, clock texts and what the clock grants: stamina, the daily card and its points and
// items, launches) or on how the player got there (tap counts, badges, previews).
std::map<std::string, std::string> progress(const fs::path& dir)
{
    static const std::regex clockBound(
        "(.*Time.*|simDailyBonus_.*|simAggregate.*|simTalkbatch|simNowStamina|simStaminaRecoveryTime|"
        "simTotalAppLaunch|simUserPointCount|simItemStamina|simTotalUseStamina|simChara..TapCount|"
        "simBackgroundTime|playing_bgm|device_default_height|sim_batch_.*|simQuestBadge.*)");
    engine::KeyValueStore store;
    std::map<std::string, std::string> out;
    if (!store.open((dir / "UserDefault.sqlite").string()))
        return out;
    for (const auto& [k, v] : store.entries())
        if (!std::regex_match(k, clockBound))
            out[k] = v;
    return out;
}

std::set<std::string> unlockedIn(const fs::path& dir)
{
    std::set<std::string> out;
    for (const auto& [k, v] : progress(dir))
        if (k.rfind("simOpenChara", 0) == 0 && v == "1")
            out.insert(k);
    return out;
}

std::string tail(const std::string& text, std::size_t lines = 40)
{
    std::size_t at = text.size();
    for (std::size_t n = 0; n < lines && at > 0; ++n)
        at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at);
}

struct KillPoint {
    std::string action;
    long nth = 0;
};

// The whole game killed with SIGKILL at more than twenty store writes spread over it (the
// first start, answers, endings, restarts, a story's close, quests, the purchase, the
// favourite and the after-stories) and continued from the same folder each time: it ends in
// the progress of an uninterrupted run.
TEST(WholeGameKill, KilledAtAnyWriteTheGameContinuesToTheSameEnd)
{
    if (!std::getenv("WHOLE_GAME_KILL_TEST"))
        GTEST_SKIP() << "the kill test runs as play.wholeGameKill";
    char pattern[] = "/tmp/whole-game-kill-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    const fs::path reference = root / "reference";
    const fs::path killed = root / "killed";
    fs::create_directories(reference);
    fs::create_directories(killed);

    const auto started = std::chrono::steady_clock::now();
    const fs::path traceFile = root / "trace.txt";
    const Outcome whole =
        runChild(reference, {"WHOLE_GAME_TRACE=" + traceFile.string()}, root / "reference.log");
    ASSERT_TRUE(whole.passed) << tail(whole.log);

    // Each write of the uninterrupted run, as (action, its n-th write in that action).
    std::vector<KillPoint> writes;
    const fs::path orderFile = root / "order.txt";
    {
        std::ifstream in(traceFile);
        std::ofstream order(orderFile);
        std::map<std::string, long> seen;
        for (std::string line; std::getline(in, line);) {
            if (seen.count(line) == 0)
                order << line << "\n";
            writes.push_back({line, ++seen[line]});
        }
    }
    ASSERT_GT(writes.size(), 100u);
    // Kill points drawn from each kind of step, in the order the game meets them.
    const std::vector<std::pair<std::string, int>> kinds = {
        {"first-start", 3}, {"answer ", 5},  {"ending ", 3},      {"restart ", 2},     {"story ", 3},
        {"quest ", 2},      {"purchase", 1}, {"daily bonus", 1}, {"favourite", 1}, {"after-story ", 1},
        {"wait ", 1}};
    std::mt19937 random(20260101);
    std::vector<std::size_t> chosen;
    for (const auto& [prefix, count] : kinds) {
        std::vector<std::size_t> of;
        for (std::size_t i = 0; i < writes.size(); ++i)
            if (writes[i].action.rfind(prefix, 0) == 0)
                of.push_back(i);
        std::shuffle(of.begin(), of.end(), random);
        for (int n = 0; n < count && n < static_cast<int>(of.size()); ++n)
            chosen.push_back(of[static_cast<std::size_t>(n)]);
    }
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());

    int kills = 0;
    std::set<std::string> unlocked;
    std::string report;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const KillPoint& point = writes[chosen[i]];
        const Outcome run = runChild(killed,
                                     {"WHOLE_GAME_KILL=" + point.action + "\t" + std::to_string(point.nth),
                                      "WHOLE_GAME_ORDER=" + orderFile.string()},
                                     root / ("kill" + std::to_string(i) + ".log"));
        report += "  " + point.action + " #" + std::to_string(point.nth) + (run.killed ? ": killed\n" : ": not reached\n");
        ASSERT_TRUE(run.killed || run.passed) << "run " << i << " (" << point.action << ") failed:" << tail(run.log);
        kills += run.killed ? 1 : 0;
        const std::set<std::string> now = unlockedIn(killed);
        for (const std::string& k : unlocked)
            EXPECT_TRUE(now.count(k)) << k << " was locked again after the kill at " << point.action;
        unlocked = now;
    }
    const Outcome last = runChild(killed, {}, root / "last.log");
    ASSERT_TRUE(last.passed) << tail(last.log);
    std::printf("kill points:\n%s%d kills, %.1f s\n", report.c_str(), kills,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    EXPECT_GE(kills, 20);

    const auto expected = progress(reference);
    const auto got = progress(killed);
    for (const auto& [k, v] : expected) {
        auto found = got.find(k);
        EXPECT_TRUE(found != got.end() && found->second == v)
            << k << ": " << v << " uninterrupted, " << (found == got.end() ? "absent" : found->second) << " killed";
    }
    for (const auto& [k, v] : got)
        EXPECT_TRUE(expected.count(k)) << k << " = " << v << " only in the killed run";
    if (!HasFailure())
        fs::remove_all(root);
    else
        std::printf("the runs' folders and logs are kept in %s\n", root.c_str());
}

} // namespace
