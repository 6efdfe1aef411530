#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Scene;
class Texture2D;
} // namespace engine

// The loading scene, built from "ccbItems/Loading.ccbi" (node name "Loading"): plays the
// music, starts the cross-promotion download, makes the new game's data on the very first
// start (on a worker thread, under a red notice that this may take a while), brings the
// message schedule up to date on later starts, then loads the home background, the ad views
// and the common sprite sheets and fades in 1.5 seconds to the home scene.
//
// Main thread, but for the first-start worker, which touches only the store and the game
// tables and hands every screen step to the main thread through the scheduler's queue. The
// scene stays alive until that worker's last step has run.
class Loading : public engine::Layer, public common::LayoutBacked<Loading> {
public:
    static constexpr const char* kBackground = "ccbResources/bg_home.jpg";
    static constexpr float kFadeSeconds = 1.5f;

    // A new autoreleased scene holding the layout's Loading; null when the layout cannot be
    // read.
    static engine::Scene* createScene();
    static Loading* create();
    ~Loading() override;

    // Logs "Loading::init".
    bool init() override;
    // Starts the game music.
    void onEnter() override;
    // The notice, the download, then the first-start worker or the later-start steps.
    void onEnterTransitionDidFinish() override;
    // The home background is in the texture cache: the ads, the sprite sheets and the fade
    // to home. A null texture (the picture could not be read) goes on all the same.
    void addImageCallback(engine::Texture2D* texture);

    // The red first-start notice (a child of the layer); null before the scene has entered.
    engine::Label* getNotice() const { return _notice; }

    static const Table& layoutTable();

private:
    Loading() = default;
    void __startFirstStartWorker();
    void __loadBackground();

    // A child of the layer.
    engine::Label* _notice = nullptr;
};

using LoadingLoader = common::LayoutLoader<Loading>;
