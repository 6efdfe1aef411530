#pragma once

namespace engine {

// The application object the host creates once and calls at launch and around the background.
// All calls on the main thread.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application (the last constructed), or null.
    static Application* getInstance();

    // Called once when the host has started; returns false when the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
