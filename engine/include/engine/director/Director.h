#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

// Runs the scenes and the frame loop. One frame is mainLoop(dt): the main scheduler's update
// (timers, per-frame updates and, through its update, the action manager), then the scene
// change asked for since the last frame, then drawing the running scene through the
// renderer (when one is set), then draining the autorelease pool. Hosts and tests call
// mainLoop themselves; nothing runs between calls.
//
// Scene changes are applied between frames (inside mainLoop, after the scheduler): the last
// request of a frame wins. Without a transition the outgoing scene runs
// onExitTransitionDidStart, onExit (and cleanup when it is replaced or popped), then the
// incoming scene onEnter and onEnterTransitionDidFinish. A transition runs the outgoing
// scene's onExitTransitionDidStart and the incoming scene's onEnter when it starts, and the
// outgoing scene's onExit (and cleanup) and the incoming scene's onEnterTransitionDidFinish
// when it ends; touches are blocked in between, and the outgoing scene's actions and timers
// keep running. Requests made while a transition runs are applied once it has ended.
//
// Scenes are retained while they are on the stack. Main thread only.
class Director {
public:
    static Director* getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The view (retained), or null before the host or the game sets one.
    GLView* getOpenGLView() const { return _view.get(); }
    void setOpenGLView(GLView* view);
    // Design units: the view's adjusted design resolution (its frame size before a design
    // resolution is set); 640 x 1136 without a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return _contentScaleFactor; }
    void setDisplayStats(bool display) { _displayStats = display; }
    bool isDisplayStats() const { return _displayStats; }
    // Seconds per frame the host aims at (1/60 by default).
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }

    // The first scene; taken at the next frame. Refused with a log line when a scene runs.
    void runWithScene(Scene* scene);
    // Replaces the top of the stack (runWithScene when nothing runs yet).
    void replaceScene(Scene* scene);
    // Puts a scene over the running one, which exits without cleanup and waits below.
    void pushScene(Scene* scene);
    // Back to the scene below (refused with a log line when there is none).
    void popScene();
    // The scene being drawn: a transition while one runs. Null before the first frame.
    Scene* getRunningScene() const { return _running.get(); }
    bool isTransitionRunning() const;
    std::size_t getSceneCount() const { return _stack.size(); }

    // Paused: frames still draw and apply scene changes, but the scheduler (timers, actions,
    // transitions, the main-thread queue) does not advance.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    // Stopped: mainLoop does nothing at all until startAnimation.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return _animating; }

    // One frame of dt seconds.
    void mainLoop(float dt);
    // Whether frames draw (on by default). Scripts and screen tests turn it off so that long
    // runs only update, and draw once through drawScene where they take a picture.
    void setFrameDrawing(bool draw) { _frameDrawing = draw; }
    bool isFrameDrawing() const { return _frameDrawing; }
    // Draws the running scene through the renderer now, without updating anything (nothing
    // happens without a renderer).
    void drawScene();
    unsigned long long getTotalFrames() const { return _totalFrames; }

    // Not owned; null draws nothing.
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    void setClearColor(const Color4B& color) { _clearColor = color; }

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Exits and drops every scene, forgets pending changes and the view, and restores the
    // defaults (running, not paused). For tests and shutdown.
    void reset();

private:
    Director();
    ~Director() = default;

    enum class Change { NONE, REPLACE, PUSH, POP };
    void request(Change change, Scene* scene);
    void applyToStack(Change change, Scene* scene);
    void applySceneChange();
    void completeTransition(TransitionScene* transition);
    void exitScene(Scene* scene, bool cleanup);

    RefPtr<GLView> _view;
    float _contentScaleFactor = 1.0f;
    bool _displayStats = false;
    double _animationInterval = 1.0 / 60.0;

    std::vector<RefPtr<Scene>> _stack;
    RefPtr<Scene> _running;
    RefPtr<Scene> _next;
    bool _cleanupOutgoing = true;
    Change _deferredChange = Change::NONE;
    RefPtr<Scene> _deferredScene;

    bool _paused = false;
    bool _animating = true;
    unsigned long long _totalFrames = 0;
    Renderer* _renderer = nullptr;
    bool _frameDrawing = true;
    Color4B _clearColor = Color4B::BLACK;
};

} // namespace engine
