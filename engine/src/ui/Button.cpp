/*
 * Shows a button with up to three child sprites and reports one touch at a time through a
 * callback. Loading a picture or changing state leads to updatePictures, which picks the visible
 * sprite from the enabled and highlighted flags and sizes the node. Touches are listened for
 * between onEnter and onExit. While _tracking is set, an enclosing ScrollView is told of each
 * phase and can take the touch over, which turns the final ENDED into CANCELED.
 */
#include "engine/ui/Button.h"

#include "engine/base/Log.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchHandlers.h"

#include <sstream>

namespace engine {

namespace {

constexpr int PICTURE_Z = -1;

} // namespace

Button::Button()
{
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
}

Button::~Button()
{
    TouchHandlers::detach(this, _listener);
}

Button* Button::create()
{
    auto* button = new Button;
    if (!button->init()) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

// An empty normal name is accepted and gives a button of zero size, but a name that fails to load
// makes the whole call return null. Failed pressed or disabled pictures are ignored, since
// updatePictures falls back to the normal one.
Button* Button::create(const std::string& normalImage, const std::string& pressedImage,
                       const std::string& disabledImage, TextureResType type)
{
    auto* button = new Button;
    if (!button->init() || !button->loadTextureNormal(normalImage, type)) {
        button->release();
        return nullptr;
    }
    if (!pressedImage.empty())
        button->loadTexturePressed(pressedImage, type);
    if (!disabledImage.empty())
        button->loadTextureDisabled(disabledImage, type);
    button->autorelease();
    return button;
}

bool Button::init()
{
    if (!Node::init())
        return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// The old sprite is removed first, so a failed load leaves the slot empty instead of keeping the
// previous picture. An empty name clears the slot and counts as success.
bool Button::loadPicture(RefPtr<Sprite>& slot, const std::string& name, TextureResType type)
{
    if (slot) {
        Node::removeChild(slot.get(), true);
        slot.reset();
    }
    if (name.empty()) {
        updatePictures();
        return true;
    }
    Sprite* sprite = type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (!sprite) {
        log("Button: no picture \"%s\"", name.c_str());
        updatePictures();
        return false;
    }
    slot = sprite;
    sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    Node::addChild(sprite, PICTURE_Z);
    updatePictures();
    return true;
}

bool Button::loadTextureNormal(const std::string& name, TextureResType type)
{
    return loadPicture(_normal, name, type);
}

bool Button::loadTexturePressed(const std::string& name, TextureResType type)
{
    return loadPicture(_pressed, name, type);
}

bool Button::loadTextureDisabled(const std::string& name, TextureResType type)
{
    return loadPicture(_disabled, name, type);
}

// The normal picture alone sets the size. With a 100x40 normal and a 120x50 pressed picture the
// node stays 100x40 and both are centred at (50, 20), so pressing does not change the content
// size.
void Button::updatePictures()
{
    Sprite* shown = _normal.get();
    if (!_enabled && _disabled)
        shown = _disabled.get();
    else if (_enabled && _highlighted && _pressed)
        shown = _pressed.get();
    for (Sprite* s : {_normal.get(), _pressed.get(), _disabled.get()})
        if (s)
            s->setVisible(s == shown);
    const Size size = _normal ? _normal->getContentSize() : Size::ZERO;
    Node::setContentSize(size);
    for (Sprite* s : {_normal.get(), _pressed.get(), _disabled.get()})
        if (s)
            s->setPosition(size.width / 2, size.height / 2);
}

// Disabling in mid-touch drops the highlight but keeps _tracking, so moves are still reported and
// a release while disabled arrives as CANCELED.
void Button::setEnabled(bool enabled)
{
    _enabled = enabled;
    if (!enabled)
        _highlighted = false;
    updatePictures();
}

void Button::setHighlighted(bool highlighted)
{
    if (_highlighted == highlighted)
        return;
    _highlighted = highlighted;
    updatePictures();
}

void Button::setSwallowTouches(bool swallow)
{
    // Stored as well as applied, because onEnter passes the stored value when it attaches the
    // listener.
    _swallow = swallow;
    if (_listener)
        _listener->setSwallowTouches(swallow);
}

void Button::send(TouchEventType type)
{
    // The callback may release the button or replace _callback while it runs; the reference and
    // the copy keep both alive until it returns.
    if (_callback) {
        RefPtr<Button> keep(this);
        TouchCallback callback = _callback;
        callback(this, type);
    }
}

bool Button::onTouchBegan(Touch* touch, Event*)
{
    // _tracking turns away a second finger while the first is down.
    if (_tracking || !_enabled || !_touchEnabled || !HitTest::isTouchableAt(this, touch->getLocation()))
        return false;
    RefPtr<Button> keep(this);
    _tracking = true;
    _takenOver = false;
    setHighlighted(true);
    if (ScrollView* view = ScrollView::findEnclosing(this))
        view->interceptTouch(ScrollView::TouchPhase::BEGAN, touch);
    send(TouchEventType::BEGAN);
    return true;
}

void Button::onTouchMoved(Touch* touch, Event*)
{
    if (!_tracking)
        return;
    RefPtr<Button> keep(this);
    // _takenOver stays set until the next touch begins, so sliding back inside does not restore
    // the highlight.
    if (ScrollView* view = ScrollView::findEnclosing(this))
        if (view->interceptTouch(ScrollView::TouchPhase::MOVED, touch))
            _takenOver = true;
    setHighlighted(!_takenOver && _enabled && HitTest::contains(this, touch->getLocation()));
    send(TouchEventType::MOVED);
}

void Button::onTouchEnded(Touch* touch, Event*)
{
    if (!_tracking)
        return;
    RefPtr<Button> keep(this);
    if (ScrollView* view = ScrollView::findEnclosing(this))
        view->interceptTouch(ScrollView::TouchPhase::ENDED, touch);
    // Must be read before setHighlighted(false) clears the flag. The release point itself is not
    // tested; the highlight left by the last move decides.
    const bool pressed = _highlighted && !_takenOver;
    _tracking = false;
    setHighlighted(false);
    send(pressed ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Button::onTouchCancelled(Touch* touch, Event*)
{
    if (!_tracking)
        return;
    RefPtr<Button> keep(this);
    if (ScrollView* view = ScrollView::findEnclosing(this))
        view->interceptTouch(ScrollView::TouchPhase::CANCELLED, touch);
    _tracking = false;
    setHighlighted(false);
    send(TouchEventType::CANCELED);
}

void Button::onEnter()
{
    Node::onEnter();
    TouchHandlers::attach(_listener, this, _swallow);
}

void Button::onExit()
{
    TouchHandlers::detach(this, _listener);
    // A touch in progress ends here without a callback, and the button can accept a new one after
    // it enters again.
    _tracking = false;
    setHighlighted(false);
    Node::onExit();
}

std::string Button::describe() const
{
    std::ostringstream out;
    out << "Button name=" << _name << " tag=" << _tag << " pos=(" << _position.x << "," << _position.y << ")"
        << (_enabled ? "" : " disabled");
    return out.str();
}

} // namespace engine
