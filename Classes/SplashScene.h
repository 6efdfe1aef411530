#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The first scene: two pictures for 2 seconds, then the loading scene. Main thread.
class SplashScene : public engine::Layer {
public:
    // A new autoreleased scene holding one SplashScene; null on failure.
    static engine::Scene* scene();
    static SplashScene* create();

    bool init() override;
    void onEnter() override;
    // Two seconds after entering: replaces the running scene, without transition.
    void sceneChange(float dt);
};
