#pragma once

#include "engine/app/Application.h"
#include "engine/base/Types.h"

// The application object: launch, background and foreground of the game. Main thread.
class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The ad-configuration query has finished (whatever its status): preloads the sounds.
    static void loadPlavioCallBack(int status);
    // Does nothing; nothing calls it.
    static void initAds(engine::Vec2 point, float width, float height);
};

// The library's start entry, called once per process by the host in place of the phone's glue
// with its JNI environment and activity (both unused here). Creates the one GameApplication
// and returns it; a second call returns the same one.
engine::Application* startGameLibrary(void* jniEnv, void* activity);
