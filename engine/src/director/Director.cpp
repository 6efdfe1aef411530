/*
 * Runs the frame loop and owns the stack of scenes. Scene requests do not switch at once: they
 * change the stack and note the next scene, and the switch happens in mainLoop after the
 * scheduler's update and before drawing. A transition takes the place of the running scene until
 * it is done, and then its incoming scene replaces it both as running scene and on the stack. A
 * request made while a transition runs is put aside until that moment.
 */
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/app/GLView.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

namespace {

TransitionScene* asTransition(Scene* scene)
{
    return dynamic_cast<TransitionScene*>(scene);
}

} // namespace

Director::Director()
{
    // The action manager steps itself as an update of the main scheduler once it exists.
    ActionManager::getMain();
}

Director* Director::getInstance()
{
    static Director* instance = new Director; // lives until the process ends
    return instance;
}

void Director::setOpenGLView(GLView* view)
{
    _view = view;
}

Size Director::getWinSize() const
{
    // Without a view a fixed portrait size stands in, so layout code gets usable numbers.
    if (!_view)
        return Size(640, 1136);
    return _view->getDesignResolutionSize();
}

Size Director::getVisibleSize() const
{
    return _view ? _view->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const
{
    return _view ? _view->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setContentScaleFactor(float scale)
{
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(scale > 0.0f)) {
        log("Director::setContentScaleFactor: %g is no scale", static_cast<double>(scale));
        return;
    }
    _contentScaleFactor = scale;
}

void Director::setAnimationInterval(double seconds)
{
    if (!(seconds > 0.0)) {
        log("Director::setAnimationInterval: %g is no interval", seconds);
        return;
    }
    _animationInterval = seconds;
}

bool Director::isTransitionRunning() const
{
    return asTransition(_running.get()) != nullptr;
}

// For the first scene only. The stack is checked too, because a scene requested earlier in the
// same frame is on it before it runs.
void Director::runWithScene(Scene* scene)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!scene) {
        log("Director::runWithScene: null scene");
        return;
    }
    if (_running || !_stack.empty()) {
        log("Director::runWithScene: a scene runs already; use replaceScene");
        return;
    }
    request(Change::PUSH, scene);
}

void Director::replaceScene(Scene* scene)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!scene) {
        log("Director::replaceScene: null scene");
        return;
    }
    // With nothing to replace, the scene is pushed as the first one.
    if (!_running && _stack.empty()) {
        request(Change::PUSH, scene);
        return;
    }
    request(Change::REPLACE, scene);
}

void Director::pushScene(Scene* scene)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!scene) {
        log("Director::pushScene: null scene");
        return;
    }
    request(Change::PUSH, scene);
}

void Director::popScene()
{
    ENGINE_ASSERT_MAIN_THREAD();
    request(Change::POP, nullptr);
}

void Director::request(Change change, Scene* scene)
{
    if (isTransitionRunning()) {
        // Waits for the end of the transition, so that its scenes get all their steps.
        _deferredChange = change;
        _deferredScene = scene;
        return;
    }
    applyToStack(change, scene);
}

// Updates the stack at once but only records the scene to show. Several calls before the next
// switch act on the stack in turn, while the last one decides the next scene and whether the
// outgoing one is cleaned up.
void Director::applyToStack(Change change, Scene* scene)
{
    switch (change) {
    case Change::NONE:
        return;
    case Change::REPLACE:
        if (_stack.empty())
            _stack.emplace_back(scene);
        else
            _stack.back() = scene;
        // A replaced scene has left the stack and will not return from it, so it is cleaned up.
        _cleanupOutgoing = true;
        _next = scene;
        return;
    case Change::PUSH:
        _stack.emplace_back(scene);
        // The covered scene stays on the stack for a later pop and must keep its state, so it
        // exits without cleanup.
        _cleanupOutgoing = false;
        _next = scene;
        return;
    case Change::POP:
        // The last scene cannot be popped, as nothing would be left to show.
        if (_stack.size() < 2) {
            log("Director::popScene: no scene below the running one");
            return;
        }
        _stack.pop_back();
        _cleanupOutgoing = true;
        _next = _stack.back();
        return;
    }
}

// Exit steps go only to a scene that is running, while cleanup also reaches one that is not, such
// as a covered scene during reset.
void Director::exitScene(Scene* scene, bool cleanup)
{
    if (!scene)
        return;
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (cleanup)
        scene->cleanup();
}

void Director::completeTransition(TransitionScene* transition)
{
    // Overwriting the stack slots and the running scene drops their references, so this one keeps
    // the transition alive to the end.
    RefPtr<TransitionScene> keep(transition);
    // The transition's own exit runs the outgoing scene's exit and the incoming scene's
    // transition-finished step.
    transition->onExitTransitionDidStart();
    transition->onExit();
    transition->cleanup();
    RefPtr<Scene> in(transition->getInScene());
    // The stack still holds the transition itself; its slot has to pass to the incoming scene, or
    // a later pop would return to a finished transition.
    for (RefPtr<Scene>& slot : _stack)
        if (slot.get() == transition)
            slot = in;
    _running = in;
}

// Finishes a done transition first, then applies the deferred request, then switches. The order
// matters: a deferred pop must find the incoming scene on the stack in place of the transition.
void Director::applySceneChange()
{
    if (TransitionScene* transition = asTransition(_running.get())) {
        if (!transition->isDone())
            return;
        completeTransition(transition);
        if (_deferredChange != Change::NONE) {
            // The slot is emptied before the request is applied.
            const Change change = _deferredChange;
            RefPtr<Scene> scene = _deferredScene;
            _deferredChange = Change::NONE;
            _deferredScene.reset();
            applyToStack(change, scene.get());
        }
    }
    if (!_next)
        return;
    RefPtr<Scene> next = std::move(_next);
    _next.reset();
    // A push and a pop in one frame end here: with A running, pushing B and popping it makes A the
    // next scene again, and it must not exit and re-enter.
    if (next.get() == _running.get())
        return;
    RefPtr<Scene> outgoing = _running;
    if (TransitionScene* transition = asTransition(next.get())) {
        _running = next;
        // start hands over the outgoing scene and has to precede onEnter, which already sends that
        // scene its first exit step. The outgoing scene is not exited here; the transition does so
        // when it ends.
        transition->start(outgoing.get(), _cleanupOutgoing);
        transition->onEnter();
        transition->onEnterTransitionDidFinish();
        return;
    }
    // The old scene is fully out before the new one enters. A null outgoing scene, as at the first
    // start, is accepted.
    exitScene(outgoing.get(), _cleanupOutgoing);
    _running = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::pause()
{
    _paused = true;
}

void Director::resume()
{
    _paused = false;
}

void Director::stopAnimation()
{
    _animating = false;
}

void Director::startAnimation()
{
    _animating = true;
}

// Pausing stops only the scheduler's update; scene changes and drawing go on. Stopping the
// animation skips the whole frame, including the frame count and the autorelease pool.
void Director::mainLoop(float dt)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!_animating)
        return;
    if (!_paused)
        getScheduler()->update(dt);
    applySceneChange();
    if (_frameDrawing)
        drawScene();
    ++_totalFrames;
    // Cleared last, so that objects autoreleased during the frame live through its update, scene
    // change and drawing.
    AutoreleasePool::getInstance().clear();
}

void Director::drawScene()
{
    if (!_renderer)
        return;
    _renderer->beginFrame(_clearColor);
    if (_running)
        _running->visit(_renderer, AffineTransform::IDENTITY);
    _renderer->endFrame();
}

Scheduler* Director::getScheduler() const
{
    return Scheduler::getMain();
}

ActionManager* Director::getActionManager() const
{
    return ActionManager::getMain();
}

EventDispatcher* Director::getEventDispatcher() const
{
    return EventDispatcher::getMain();
}

// Returns to the initial state: every scene is exited and cleaned up, and the settings get their
// defaults.
void Director::reset()
{
    // Taken out of the member first, so the director has no running scene while the exit steps
    // run.
    RefPtr<Scene> running = std::move(_running);
    _running.reset();
    if (TransitionScene* transition = asTransition(running.get()))
        transition->abort();
    else
        exitScene(running.get(), true);
    for (const RefPtr<Scene>& scene : _stack)
        if (scene.get() != running.get())
            exitScene(scene.get(), true);
    _stack.clear();
    _next.reset();
    _deferredChange = Change::NONE;
    _deferredScene.reset();
    _cleanupOutgoing = true;
    _view.reset();
    _contentScaleFactor = 1.0f;
    _displayStats = false;
    _animationInterval = 1.0 / 60.0;
    _paused = false;
    _animating = true;
    _totalFrames = 0;
    _renderer = nullptr;
    _frameDrawing = true;
    _clearColor = Color4B::BLACK;
    getEventDispatcher()->setEnabled(true);
}

} // namespace engine
