/*
 * Runs a popup's life from listener set-up to removal. init registers a swallowing touch listener
 * and places the layer; the end of the enter transition calls show(), which fires the open
 * handler; hide() fires the close handler and then detaches the popup. Handlers are outside code
 * that may drop the last reference to the popup, so the paths that go on using it afterwards hold
 * a RefPtr.
 */
#include "Common/PopupBase.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace common {

PopupBase::PopupBase() = default;

PopupBase::~PopupBase()
{
    // Null when Layer::init failed. The listener's lambdas capture this, so it must leave the
    // dispatcher before the popup's memory goes.
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener->release();
    }
}

PopupBase* PopupBase::create(int priority, float width, float height, float left, float top, bool flag)
{
    auto* popup = new PopupBase;
    if (!popup->init(priority, width, height, left, top, flag)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool PopupBase::init(int priority, float width, float height, float left, float top, bool flag)
{
    if (!Layer::init())
        return false;

    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->retain();
    _touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    _touchListener->setSwallowTouches(true);
    auto* dispatcher = getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
    // Fixed priorities apply to fixed-priority listeners only: the order stays the drawing order.
    dispatcher->setPriority(_touchListener, priority);

    _flag = flag;

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setContentSize(engine::Size(width, height));
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0, 1));
    // The engine measures y upwards from the bottom while top is measured downwards. With the
    // anchor at the top-left corner, a window 960 high and top 100 put the upper edge at y = 860.
    setPosition(engine::Vec2(left, win.height - top));
    return true;
}

bool PopupBase::init(int priority, bool flag)
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return init(priority, win.width, win.height, 0, 0, flag);
}

bool PopupBase::init(int priority, float width, float height, bool flag)
{
    return init(priority, width, height, 0, 0, flag);
}

void PopupBase::touchBegan(bool) {}

void PopupBase::touchEnded(bool) {}

void PopupBase::show()
{
    __callBackOpen();
}

void PopupBase::hide()
{
    // Removal from the parent may release the last reference, as may the close handler; this one
    // keeps the popup alive until the function returns.
    engine::RefPtr<PopupBase> keep(this);
    __callBackClose();
    removeFromParentAndCleanup(true);
}

void PopupBase::__callBackOpen()
{
    _handlerOpen.call(this, "_selectorCallBackOpen:: non _handler");
}

void PopupBase::__callBackClose()
{
    _handlerClose.call(this, "__callBackClose:: non _handler");
}

bool PopupBase::onTouchBegan(engine::Touch*, engine::Event*)
{
    engine::RefPtr<PopupBase> keep(this);
    _handlerBegan.call(this);
    // Runs even when the began handler has just hidden the popup, so overrides must cope with
    // having no parent.
    touchBegan(true);
    return true;
}

void PopupBase::onTouchEnded(engine::Touch*, engine::Event*)
{
    engine::RefPtr<PopupBase> keep(this);
    touchEnded(true);
}

void PopupBase::onEnter()
{
    engine::log("PopupBase::onEnter");
    Layer::onEnter();
}

void PopupBase::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    show();
}

void PopupBase::onExit()
{
    removeTouchListener();
    Layer::onExit();
}

void PopupBase::removeTouchListener()
{
    // The pointer and its retain are kept; the destructor gives them up.
    if (_touchListener)
        getEventDispatcher()->removeEventListener(_touchListener);
}

} // namespace common
