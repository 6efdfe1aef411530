/*
 * Shows the change from one scene to another as a scene of its own, which holds both. The director
 * calls start and then onEnter, updates add up the time until the transition is done, and the
 * director then calls onExit to settle both scenes. Events are disabled from onEnter until onExit
 * or abort, whichever ends the transition.
 */
#include "engine/director/TransitionScene.h"

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"

#include <algorithm>

namespace engine {

namespace {

// Steps of 1/60 s add up to slightly less or more than the duration in floats.
constexpr float kTimeTolerance = 1e-4f;

} // namespace

TransitionScene::TransitionScene() = default;

TransitionScene::~TransitionScene() = default;

TransitionScene* TransitionScene::create(float duration, Scene* scene)
{
    auto* transition = new TransitionScene;
    if (!transition->initWithDuration(duration, scene)) {
        transition->release();
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

bool TransitionScene::initWithDuration(float duration, Scene* scene)
{
    if (!scene) {
        log("TransitionScene: null incoming scene");
        return false;
    }
    if (!Scene::init())
        return false;
    // A negative duration becomes 0, which makes the transition done as soon as it starts.
    _duration = std::max(0.0f, duration);
    _inScene = scene;
    return true;
}

// The first test also keeps a zero duration out of the division.
float TransitionScene::progress() const
{
    if (_done || _duration <= 0.0f)
        return 1.0f;
    return std::clamp(_elapsed / _duration, 0.0f, 1.0f);
}

void TransitionScene::start(Scene* outgoing, bool cleanupOutgoing)
{
    // With no outgoing scene an empty one takes its place.
    _outScene = outgoing ? outgoing : Scene::create();
    _cleanupOutgoing = cleanupOutgoing;
    _elapsed = 0;
    _done = _duration <= 0.0f;
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    getEventDispatcher()->setEnabled(false);
    // The outgoing scene gets only its first exit step and keeps running while it is still shown;
    // its onExit follows at the end.
    if (_outScene)
        _outScene->onExitTransitionDidStart();
    if (_inScene && !_inScene->isRunning())
        _inScene->onEnter();
    scheduleUpdate();
}

void TransitionScene::update(float dt)
{
    if (_done)
        return;
    _elapsed += dt;
    // The tolerance lets a one-second transition end on its 60th step even if the sum is 0.99999.
    if (_elapsed + kTimeTolerance >= _duration)
        finish();
}

void TransitionScene::finish()
{
    _done = true;
    unscheduleUpdate();
}

void TransitionScene::onExit()
{
    Scene::onExit();
    // Whichever of onExit and abort comes first does the work, so the scenes do not get their
    // final steps twice.
    if (_ended)
        return;
    _ended = true;
    getEventDispatcher()->setEnabled(true);
    if (_outScene && _outScene->isRunning())
        _outScene->onExit();
    if (_cleanupOutgoing && _outScene)
        _outScene->cleanup();
    if (_inScene && _inScene->isRunning())
        _inScene->onEnterTransitionDidFinish();
}

// Ends early and takes both scenes down. The base class methods are called by name because this
// class's own onExit would tell the incoming scene that it has finished entering.
void TransitionScene::abort()
{
    if (_ended)
        return;
    _ended = true;
    _done = true;
    Scene::onExitTransitionDidStart();
    Scene::onExit();
    Scene::cleanup();
    getEventDispatcher()->setEnabled(true);
    if (_outScene) {
        // Its onExitTransitionDidStart was already sent in onEnter.
        if (_outScene->isRunning())
            _outScene->onExit();
        _outScene->cleanup();
    }
    if (_inScene) {
        if (_inScene->isRunning()) {
            _inScene->onExitTransitionDidStart();
            _inScene->onExit();
        }
        _inScene->cleanup();
    }
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentTransform)
{
    if (!_visible || !renderer)
        return;
    drawScenes(renderer, parentTransform * getNodeToParentTransform());
}

// The plain version cuts from one scene to the other once done. With a zero duration the incoming
// scene is drawn from the first frame.
void TransitionScene::drawScenes(Renderer* renderer, const AffineTransform& transform)
{
    if (!_done) {
        if (_outScene)
            _outScene->visit(renderer, transform);
    } else if (_inScene) {
        _inScene->visit(renderer, transform);
    }
}

} // namespace engine
