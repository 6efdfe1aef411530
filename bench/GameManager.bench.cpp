#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scheduler/Scheduler.h"
#include "support/GameTestSupport.h"

#include <benchmark/benchmark.h>

namespace {

using common::GameManager;

// Eight unlocked characters, each answered and seen on question 1, and the tick scheduled.
struct ScheduleBench {
    engine::ScopedManualClock clock;
    gametest::ScopedStore store;
    gametest::ScopedResourceRoot root{TEST_FIXTURES_DIR "/schedule"};
    GameManager* gm = GameManager::getInstance();
    common::DataManager* data = common::DataManager::getInstance();

    ScheduleBench()
    {
        engine::Log::setEcho(false);
        for (int r = 1; r <= 8; ++r) {
            data->setOpenChara(r, true);
            answerFirstQuestion(r);
        }
        gm->setNowViewType(0);
        gm->resetAllActionList();
        gm->startSchedule();
        gm->stopScheduleUpdate();
        gm->startScheduleUpdate();
    }

    ~ScheduleBench()
    {
        gm->stopScheduleUpdate();
        gm->resetAllActionList();
        gametest::settle();
        engine::AutoreleasePool::getInstance().clear();
        engine::Log::setEcho(true);
    }

    void answerFirstQuestion(int r)
    {
        data->setCharaQuestionNo(r, 1);
        data->setCharaChoiceBrowse(r, 1);
        data->setUserChoiceTimeCharaQuestionNo(r, 1, static_cast<int>(clock->now()) - 100);
    }

    void queueAll(int dueOffset)
    {
        const int due = static_cast<int>(clock->now()) + dueOffset;
        for (int r = 1; r <= 8; ++r) {
            gm->setActionList({true, r, 1, due}, common::READ_TIME);
            gm->setActionList({true, r, 2, due}, common::PUSH_TIME);
        }
    }
};

// The usual tick: all eight characters queued in both lists, nothing due yet.
void BM_TickAllQueuedNoneDue(benchmark::State& state)
{
    ScheduleBench bench;
    bench.queueAll(100000);
    engine::Scheduler* main = engine::Scheduler::getMain();
    for (auto _ : state)
        main->update(5.0f);
}
BENCHMARK(BM_TickAllQueuedNoneDue);

// A tick that applies one read entry and one push entry (stored writes, the node for the
// screen, the start of the recount worker) with all eight characters queued and due.
void BM_TickAllQueuedAllDue(benchmark::State& state)
{
    ScheduleBench bench;
    engine::Scheduler* main = engine::Scheduler::getMain();
    for (auto _ : state) {
        state.PauseTiming();
        bench.gm->resetAllActionList();
        bench.answerFirstQuestion(1);
        bench.queueAll(-1);
        state.ResumeTiming();

        main->update(5.0f);

        state.PauseTiming();
        gametest::settle();
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TickAllQueuedAllDue)->Unit(benchmark::kMicrosecond);

} // namespace
