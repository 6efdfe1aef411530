/*
 * Sets up a node as large as the director's window, with its anchor in the middle but ignored for
 * its position; create() returns it autoreleased, or null when init() fails.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Scene::Scene()
{
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
}

Scene::~Scene() = default;

Scene* Scene::create()
{
    Scene* scene = new Scene;
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool Scene::init()
{
    if (!Node::init())
        return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
