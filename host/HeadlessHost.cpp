/*
 * Runs the game from start to finish on a manual clock and an offscreen renderer, with a
 * ScriptRunner deciding when frames happen and when time moves. The clock is installed before
 * anything of the game runs, and the launch itself is passed to the runner as a callback. Without
 * a script it plays a fixed one: five seconds, then a tree dump.
 */
#include "HeadlessHost.h"

#include "GameApplication.h"
#include "HostOptions.h"
#include "ScriptRunner.h"

#include "engine/app/GLView.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/WorkerThreads.h"

#include <fstream>
#include <iostream>
#include <memory>

int HeadlessHost::run(const HostOptions& options)
{
    // A start time of 0 falls back to the real time, so runs without the option start at a
    // different moment each time.
    const std::int64_t start = options.startTime > 0 ? options.startTime : engine::RealClock().now();
    auto clock = std::make_shared<engine::ManualClock>(start, options.utcOffset);
    engine::Clock::install(clock);

    const int width = options.width > 0 ? options.width : 640;
    const int height = options.height > 0 ? options.height : 1136;
    auto renderer = engine::SdlRenderer::createOffscreen(width, height);
    if (!renderer) {
        std::cerr << "simgame: cannot make the offscreen renderer\n";
        return 1;
    }
    auto* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect("My Game", engine::Rect(0, 0, width, height)));
    director->setRenderer(renderer.get());

    ScriptRunner runner(*clock, *renderer);
    // Nothing starts here. The runner calls this when a command first needs the game, which leaves
    // room for a script's setup lines.
    runner.setStarter([] {
        engine::Application* app = startGameLibrary(nullptr, nullptr);
        return app && app->applicationDidFinishLaunching();
    });
    // Exit codes: 0 for success, 1 when the renderer, the launch or a command fails, 2 when the
    // script cannot be opened.
    int status = 0;
    // startGame after run covers a script that never started the game, such as one with only setup
    // lines; otherwise it returns true at once.
    if (!options.script.empty()) {
        std::ifstream in(options.script);
        if (!in) {
            std::cerr << "simgame: cannot read " << options.script << "\n";
            status = 2;
        } else if (!runner.run(in, options.script) || !runner.startGame()) {
            std::cerr << "simgame: " << runner.error() << "\n";
            status = 1;
        }
    } else if (!runner.runLine("run 5") || !runner.runLine("dump-tree")) {
        std::cerr << "simgame: " << runner.error() << "\n";
        status = 1;
    }
    engine::WorkerThreads::waitAll();
    director->mainLoop(0);
    director->reset();
    // The last frame may have started workers (a screen entering); none outlives the clock.
    engine::WorkerThreads::waitAll();
    return status;
}
