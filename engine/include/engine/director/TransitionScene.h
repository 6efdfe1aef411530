#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene that moves from the running scene to a new one over a duration (seconds, counted
// on the main scheduler, so it stops while the director is paused). It is handed to
// Director::replaceScene or pushScene; the director starts it with the running scene as the
// outgoing one, and replaces it by the incoming scene when it is done. Both scenes are
// retained and drawn by the transition, not added as children. Subclasses draw the look of
// progress() in drawScenes. Main thread.
class TransitionScene : public Scene {
public:
    // Autoreleased plain transition (a cut at the end), or null for a null scene.
    static TransitionScene* create(float duration, Scene* scene);
    virtual bool initWithDuration(float duration, Scene* scene);

    Scene* getInScene() const { return _inScene.get(); }
    Scene* getOutScene() const { return _outScene.get(); }
    float getDuration() const { return _duration; }
    // 0 at the start to 1 at the end.
    float progress() const;
    bool isDone() const { return _done; }

    // Called by the director: the outgoing scene (an empty scene when nothing ran) and
    // whether it is cleaned up once the transition ends.
    void start(Scene* outgoing, bool cleanupOutgoing);
    // Called by the director at the end (finishing) or when the director is reset (aborting).
    void finish();
    void abort();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

protected:
    TransitionScene();
    ~TransitionScene() override;

    // Draws the scenes for the current progress (the base: the outgoing scene until the end).
    virtual void drawScenes(Renderer* renderer, const AffineTransform& transform);

    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
    float _duration = 0;
    float _elapsed = 0;
    bool _done = false;
    bool _ended = false;
    bool _cleanupOutgoing = true;
};

} // namespace engine
