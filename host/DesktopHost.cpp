/*
 * Brings up SDL, a window, a renderer and, when a device exists, sound, then hands them to the
 * Director and launches the game. After that one loop drives everything: it pushes due replay
 * input, drains SDL's event queue into touches, edit box calls and background switches, runs one
 * game frame and sleeps until the next is due. The flags quit, background and mouseDown carry
 * state from one pass to the next. Setup order matters, because the game starts against a view and
 * renderer that are already in place, and the normal exit takes things down in a fixed order.
 */
#include "DesktopHost.h"

#include "GameApplication.h"
#include "HostOptions.h"
#include "InputReplay.h"

#include "engine/app/GLView.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/SdlAudioEngine.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/ui/EditBox.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

namespace {

// The window's size: the design's aspect, as large as fits 90% of the screen's height.
void chooseWindowSize(const HostOptions& options, int& width, int& height)
{
    // Both sizes must be positive to count. They are then used as given, without the aspect or the
    // limits applied below.
    if (options.width > 0 && options.height > 0) {
        width = options.width;
        height = options.height;
        return;
    }
    // Kept when SDL cannot report the usable screen area, which gives a 540 x 960 window.
    height = 960;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        height = std::clamp(static_cast<int>(usable.h * 0.9), 320, 1136);
    // Multiplies before dividing, since 640 / 1136 alone is 0 in whole numbers. A usable height of
    // 1040 gives height 936 and width 936 * 640 / 1136 = 527.
    width = height * 640 / 1136;
}

// Mouse positions arrive in window pixels, while the dispatcher is given design points, so each
// begin, move and end goes through this conversion. The view must already be set on the Director.
engine::Vec2 toDesign(int x, int y)
{
    return engine::Director::getInstance()->getOpenGLView()->convertFramePointToDesign(
        engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

} // namespace

int DesktopHost::run(const HostOptions& options)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "simgame: cannot start the window system: " << SDL_GetError() << "\n";
        return 1;
    }
    int width = 0, height = 0;
    chooseWindowSize(options, width, height);
    SDL_Window* window = SDL_CreateWindow("simgame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_SHOWN);
    if (!window) {
        std::cerr << "simgame: cannot open the window: " << SDL_GetError() << "\n";
        SDL_Quit();
        return 1;
    }
    auto renderer = engine::SdlRenderer::createForWindow(window);
    if (!renderer) {
        std::cerr << "simgame: cannot draw into the window\n";
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    // Sound is optional: without a device the game still runs, whereas a missing window or
    // renderer ends the program.
    if (auto audio = engine::SdlAudioEngine::create())
        engine::AudioEngine::install(audio);
    else
        engine::log("simgame: no sound device; playing silently");

    auto* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect(
        "My Game", engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height))));
    // The Director gets a plain pointer while this function keeps the owner, so the renderer has
    // to stay alive until the Director is reset.
    director->setRenderer(renderer.get());

    // Comes after the view and the renderer are set, so the game's launch code can already use
    // them.
    engine::Application* app = startGameLibrary(nullptr, nullptr);
    if (!app || !app->applicationDidFinishLaunching()) {
        std::cerr << "simgame: the game did not start\n";
        director->reset();
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }

    InputReplay replay;
    // The input file is read after the launch, so a bad file ends a game that is already up, with
    // exit code 1.
    const bool replaying = !options.input.empty();
    if (replaying && !replay.load(options.input)) {
        director->reset();
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    bool replayFailed = false;

    // SDL sends SDL_TEXTINPUT events only while text input is on; the typing case below depends on
    // it.
    SDL_StartTextInput();
    auto* dispatcher = engine::EventDispatcher::getMain();
    bool quit = false;
    bool background = false;
    bool mouseDown = false;
    int frames = 0;
    Uint64 last = SDL_GetTicks64();
    auto nextFrame = std::chrono::steady_clock::now();
    while (!quit) {
        // Runs before the queue is polled, so events pushed here are handled in the same pass.
        // Replay commands are held back while the window is minimised.
        if (replaying && !background && !replay.step(window, static_cast<double>(SDL_GetTicks64()) / 1000.0)) {
            replayFailed = true;
            quit = true;
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // mouseDown is set only together with a begin, and the move and release cases test
                // it. A drag or release without a begin of its own therefore never reaches the
                // dispatcher.
                if (e.button.button == SDL_BUTTON_LEFT && !background) {
                    mouseDown = true;
                    dispatcher->handleTouchesBegin({0}, {toDesign(e.button.x, e.button.y)});
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown)
                    dispatcher->handleTouchesMove({0}, {toDesign(e.motion.x, e.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    dispatcher->handleTouchesEnd({0}, {toDesign(e.button.x, e.button.y)});
                }
                break;
            case SDL_TEXTINPUT:
                if (auto* box = engine::EditBox::getFocused())
                    box->insertText(e.text.text);
                break;
            case SDL_KEYDOWN:
                // Typed characters come through SDL_TEXTINPUT, so only the keys that edit or
                // submit are picked out here.
                if (auto* box = engine::EditBox::getFocused()) {
                    if (e.key.keysym.sym == SDLK_BACKSPACE)
                        box->deleteBackward();
                    else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                        box->pressReturn();
                }
                break;
            case SDL_WINDOWEVENT:
                // The background flag pairs the calls: a repeated minimise event, or a restore
                // without a minimise before it, does not reach the game twice.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !background) {
                    background = true;
                    // Ends a held touch before the game goes to the background. Clearing mouseDown
                    // also means the later button release sends no end for a touch already
                    // cancelled.
                    if (mouseDown) {
                        mouseDown = false;
                        dispatcher->handleTouchesCancel({0}, {engine::Vec2()});
                    }
                    app->applicationDidEnterBackground();
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED && background) {
                    background = false;
                    app->applicationWillEnterForeground();
                }
                break;
            default:
                break;
            }
        }
        const Uint64 now = SDL_GetTicks64();
        // A long gap counts as at most 0.1 s: 16 ms gives 0.016, but a 3 s stall gives 0.1, so the
        // game does not leap ahead.
        const float dt = std::min(0.1f, static_cast<float>(now - last) / 1000.0f);
        last = now;
        director->mainLoop(dt);
        // Counts passes only when the option is set, and leaves after 120, about two seconds at 60
        // frames a second.
        if (options.quitAfterLaunch && ++frames >= 120)
            quit = true;
        // With a null event SDL only waits, for up to 100 ms, and leaves the event queued for the
        // poll in the next pass.
        if (background) {
            // The frame loop is stopped: wait for the window to come back.
            SDL_WaitEventTimeout(nullptr, 100);
            // Restarts the beat, so the time spent minimised is not taken for lateness.
            nextFrame = std::chrono::steady_clock::now();
            continue;
        }
        // Frames at the game's frame interval (1/60 s); a late frame moves the beat, no catching up.
        nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(director->getAnimationInterval()));
        // With frames due every 16.7 ms, a 10 ms frame sleeps about 6.7 ms. A 30 ms frame does not
        // sleep, and the next one is timed from its end.
        const auto afterFrame = std::chrono::steady_clock::now();
        if (nextFrame > afterFrame)
            std::this_thread::sleep_until(nextFrame);
        else
            nextFrame = afterFrame;
    }
    SDL_StopTextInput();
    // Workers finish first, while the Director, the sound and the renderer they might touch still
    // exist.
    engine::WorkerThreads::waitAll();
    director->reset();
    engine::AudioEngine::install(nullptr);
    // Released by hand while the window and SDL are still up, not at the end of the function when
    // both are gone.
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    engine::log("simgame: quit");
    // A failed replay shows in the exit code, so a calling script can tell it from a normal quit.
    return replayFailed ? 1 : 0;
}
