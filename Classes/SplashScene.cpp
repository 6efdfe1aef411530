/*
 * Shows the opening pictures and hands over to the loading scene. scene() wraps a layer from
 * create(), entering that layer starts a one-shot timer, and its callback replaces the running
 * scene.
 */
#include "SplashScene.h"

#include "Loading.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

engine::Scene* SplashScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    SplashScene* layer = create();
    if (!scene || !layer)
        return nullptr;
    scene->addChild(layer);
    return scene;
}

SplashScene* SplashScene::create()
{
    auto* layer = new SplashScene;
    if (!layer->init()) {
        // Deleted directly, because the layer joins the autorelease pool only after init has
        // succeeded.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SplashScene::init()
{
    if (!Layer::init())
        return false;
    const engine::Size size = getContentSize();
    // A picture that cannot be made is skipped, and init still succeeds.
    if (engine::Sprite* splash = engine::Sprite::create("splash.png")) {
        splash->setName("splash");
        splash->setAnchorPoint(engine::Vec2(0, 1));
        splash->setPosition(engine::Vec2(0, size.height));
        addChild(splash);
    }
    if (engine::Sprite* logo = engine::Sprite::create("splash_logo.png")) {
        logo->setName("splash_logo");
        logo->setAnchorPoint(engine::Vec2(0, 0));
        logo->setPosition(engine::Vec2(0, 0));
        addChild(logo);
    }
    return true;
}

void SplashScene::onEnter()
{
    Layer::onEnter();
    // Scheduled on entering and not in init, so the delay does not run while the layer is merely
    // built.
    scheduleOnce([this](float dt) { sceneChange(dt); }, 2.0f, "SplashScene::sceneChange");
}

void SplashScene::sceneChange(float)
{
    engine::Scene* loading = Loading::createScene();
    // The splash stays on screen in this case, as the one-shot timer does not try again.
    if (!loading) {
        engine::log("SplashScene::sceneChange: the loading scene could not be made");
        return;
    }
    engine::Director::getInstance()->replaceScene(loading);
}
