#include "GameApplication.h"
#include "MainGame.h"
#include "HeadlessStage.h"

#include "engine/director/Director.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The headless host's loop: workers of the frame before have ended, one frame of 1/60 s (drawn
// offscreen only when asked, as the host draws only the frames it shows or saves), the manual
// clock moved in whole seconds.
struct HeadlessGame : benchsupport::HeadlessStage {
    void frame(bool draw = true)
    {
        engine::WorkerThreads::waitAll();
        auto* director = engine::Director::getInstance();
        director->setRenderer(draw ? renderer.get() : nullptr);
        director->mainLoop(kFrame);
        elapsed += kFrame;
        if (elapsed >= 1.0) {
            elapsed -= 1.0;
            clock->advance(1);
        }
    }
    bool atHome() const
    {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && !scene->getChildren().empty() && dynamic_cast<MainGame*>(scene->getChildren()[0]);
    }
    // Launch, frames until home has faded in, and the first frame after it. False when home
    // is not reached within 10 seconds of game time.
    bool startToHome()
    {
        if (!app.applicationDidFinishLaunching())
            return false;
        for (int i = 0; i < 600 && !atHome(); ++i)
            frame(false);
        if (!atHome())
            return false;
        frame(true);
        return true;
    }

    GameApplication app;
    double elapsed = 0;
};

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A first start from an empty store to the first frame after home's fade: splash (2 s),
// loading with the new game's data, the 1.5 s fade, stepped without drawing, then the first
// frame after the fade drawn offscreen; caches empty at each start, as in a new process.
void BM_ColdStartToHome(benchmark::State& state)
{
    for (auto _ : state) {
        HeadlessGame game;
        if (!game.renderer) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        if (!game.startToHome()) {
            state.SkipWithError("home was not reached");
            return;
        }
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_ColdStartToHome)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true);

// One timed frame of BM_HomeFrame, out of line so that instructions can be counted for the
// timed frames alone: valgrind --tool=callgrind --toggle-collect='*timedHomeFrame*'
// bench/benchmarks --benchmark_filter=HomeFrame --benchmark_min_time=1, then the count over
// the calls that callgrind_annotate --inclusive=yes --tree=caller shows for it.
__attribute__((noinline)) void timedHomeFrame(HeadlessGame& game)
{
    game.frame();
}

// One frame at home (update and offscreen draw): header, eight cards, menu, video button and
// a message dialog open over them.
void BM_HomeFrame(benchmark::State& state)
{
    HeadlessGame game;
    if (!game.renderer || !game.startToHome()) {
        state.SkipWithError("home was not reached");
        return;
    }
    auto* home = dynamic_cast<MainGame*>(engine::Director::getInstance()->getRunningScene()->getChildren()[0]);
    home->viewReservation();
    for (int i = 0; i < 30; ++i)
        game.frame();
    for (auto _ : state)
        timedHomeFrame(game);
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
