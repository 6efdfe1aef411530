/*
 * Counts idle time in ticks and opens an ad frame when the limit is reached. The end of the enter
 * transition starts the tick, touches reset the count, and __updateAds stops the tick before it
 * opens the frame. The frame's callback, __startRectangleAds, then starts the next round, so
 * control passes back and forth between the two.
 */
#include "Common/RectangleBase.h"

#include "Common/DataManager.h"
#include "GameDialog/RectangleAdsDialog.h"
#include "GameDialog/RectangleAdsDialogCreator.h"
#include "PlatformBridges/AdManager.h"

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace common {

namespace {
constexpr const char* kTickKey = "RectangleBase::__updateAds";
constexpr int kTouchPriority = -600;
} // namespace

RectangleBase* RectangleBase::create()
{
    auto* layer = new RectangleBase;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

RectangleBase::~RectangleBase()
{
    // The listener's lambda captures this and must not outlive the layer.
    if (_touchListener)
        getEventDispatcher()->removeEventListener(_touchListener.get());
}

bool RectangleBase::init()
{
    if (!Layer::init())
        return false;
    engine::log("RectangleBase::init");
    return true;
}

void RectangleBase::onEnter()
{
    Layer::onEnter();
}

void RectangleBase::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    if (!_touchListener) {
        _touchListener = engine::RefPtr<engine::EventListenerTouchOneByOne>(engine::EventListenerTouchOneByOne::create());
        _touchListener->setSwallowTouches(true);
        _touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
        auto* dispatcher = getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
        dispatcher->setPriority(_touchListener.get(), kTouchPriority);
    }
    __startRectangleAds();
}

void RectangleBase::onExit()
{
    Layer::onExit();
}

bool RectangleBase::onTouchBegan(engine::Touch*, engine::Event*)
{
    _idleCount = 0;
    // Swallowing applies to claimed touches only, so returning false lets the touch through
    // although swallowing is on.
    return false;
}

int RectangleBase::idleLimit()
{
    const int configured = Ads::AdManager::getFrequency("wall_1");
    if (configured <= 0)
        return kDefaultIdleLimit;
    // A configured 5 becomes 20, 5000 becomes 3600, and 45 stays 45.
    return std::clamp(configured, kMinIdleLimit, kMaxIdleLimit);
}

bool RectangleBase::isCounting() const
{
    return isScheduled(kTickKey);
}

void RectangleBase::__updateAds(float)
{
    _idleCount += kTickSeconds;
    // Read anew at each tick, so a changed configuration counts from the next tick. As the count
    // moves in tens, a limit of 45 is reached at 50.
    const int limit = idleLimit();
    // The tick goes on and the count keeps growing while ads are deleted; only the frame is held
    // back.
    if (DataManager::getInstance()->isAdDeleted())
        return;
    if (_idleCount < limit)
        return;
    _idleCount = 0;
    // Stopped before the frame opens, so that no second frame can open on top of it.
    unschedule(kTickKey);
    Dialog::RectangleAdsDialog* frame = Dialog::RectangleAdsDialogCreator::createLayer();
    if (!frame) {
        // Without the frame nothing would start the count again.
        engine::log("RectangleBase::__updateAds: no rectangle-ad frame");
        __startRectangleAds();
        return;
    }
    frame->setPosition(engine::Vec2(0, 0));
    frame->setCallBackHandler(this, &RectangleBase::__startRectangleAds);
    frame->showRectangle();
}

void RectangleBase::__startRectangleAds()
{
    schedule([this](float dt) { __updateAds(dt); }, static_cast<float>(kTickSeconds), kTickKey);
}

void RectangleBase::__resetRectangleTime()
{
    _idleCount = 0;
}

void RectangleBase::__stopRectangleAds()
{
    _idleCount = 0;
    unschedule(kTickKey);
}

} // namespace common
