/*
 * Builds a full-window popup whose dark cover is prepared in init but attached only once the enter
 * transition has finished. Between onEnter and onExit it listens for "SimCloseLoading", which
 * leads through __closeLoading to hide() and so to removal from the parent.
 */
#include "Common/LoadingPopup.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

namespace common {

namespace {
constexpr int kPriority = -500;
constexpr int kOverlayZ = 500;
constexpr int kOverlayTag = 500;
}

LoadingPopup* LoadingPopup::create()
{
    auto* popup = new LoadingPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

LoadingPopup::~LoadingPopup()
{
    // Null when init failed before the cover was made, since create() deletes the popup in that
    // case too.
    if (_overlay)
        _overlay->release();
}

bool LoadingPopup::init()
{
    if (!PopupBase::init(kPriority, false))
        return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    _overlay = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), win.width, win.height);
    if (!_overlay)
        return false;
    // The cover has no parent yet, so without this retain the autorelease pool would free it
    // before it is attached.
    _overlay->retain();
    // A missing picture costs only the spinner; the cover still works.
    if (engine::Sprite* spinner = engine::Sprite::create(kSpinnerImage)) {
        spinner->setPosition(engine::Vec2(win.width / 2, win.height / 2));
        _overlay->addChild(spinner);
        spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360.0f)));
    }
    return true;
}

void LoadingPopup::onEnter()
{
    PopupBase::onEnter();
    _observers.observe("SimCloseLoading", [this](engine::Ref* sender) { __closeLoading(sender); });
}

void LoadingPopup::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    // This can run again if the popup re-enters the scene, and the cover must not be added twice.
    if (_overlay && !_overlay->getParent())
        addChild(_overlay, kOverlayZ, kOverlayTag);
}

void LoadingPopup::onExit()
{
    // From here on a notification can no longer reach a popup that is off screen.
    _observers.clear();
    removeTouchListener();
    Layer::onExit();
}

void LoadingPopup::__closeLoading(engine::Ref*)
{
    hide();
}

} // namespace common
