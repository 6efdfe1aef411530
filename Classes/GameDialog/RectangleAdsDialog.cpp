/*
 * Ties the ad module's rectangle view to the time this popup spends on stage. Entering shows the
 * ad and registers a listener for its view events; a click event or the close button hides the
 * popup. Leaving, for whatever reason, undoes both steps and then calls the close handler, so the
 * opener hears of it even when the whole scene goes.
 */
#include "GameDialog/RectangleAdsDialog.h"

#include "GameDialog/DialogFrame.h"
#include "PlatformBridges/AdManager.h"
#include "PlatformBridges/NendModule.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace Dialog {

namespace {
constexpr int kPriority = -600;
} // namespace

RectangleAdsDialog* RectangleAdsDialog::create()
{
    auto* dialog = new RectangleAdsDialog;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

RectangleAdsDialog::~RectangleAdsDialog()
{
    // The listener's callback captures this dialog as a plain pointer, so a listener still
    // registered must not outlive it.
    if (_adListener)
        getEventDispatcher()->removeEventListener(_adListener.get());
}

bool RectangleAdsDialog::init()
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!PopupBase::init(kPriority, win.width, win.height, false))
        return false;
    // Placed by its bottom-left corner: at (0, 0) it covers the scene it is added to.
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    return true;
}

const RectangleAdsDialog::Table& RectangleAdsDialog::layoutTable()
{
    static const Table table = Table().member("frame", &RectangleAdsDialog::_frame).control("onClose", &RectangleAdsDialog::onClose);
    return table;
}

void RectangleAdsDialog::showRectangle()
{
    // The running scene becomes the parent, so the dialog must not have one yet.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::log("RectangleAdsDialog::showRectangle: no running scene");
        return;
    }
    setName(kName);
    scene->addChild(this, kZOrder);
}

void RectangleAdsDialog::onEnter()
{
    PopupBase::onEnter();
    Ads::AdManager::showRectangle();
    if (_frame)
        _frame->setVisible(false);
    // onExit() clears the listener, so each new entry registers a fresh one and a single event is
    // not handled twice.
    if (!_adListener) {
        _adListener = engine::RefPtr<engine::EventListenerCustom>(engine::EventListenerCustom::create(
            NendModule::VIEW_EVENT, [this](engine::EventCustom* event) {
                // The event carries a pointer to an int code; an event without data is ignored.
                auto* code = static_cast<const int*>(event->getUserData());
                if (code)
                    onAdViewEvent(*code);
            }));
        getEventDispatcher()->addEventListenerWithFixedPriority(_adListener.get(), 1);
    }
}

void RectangleAdsDialog::onAdViewEvent(int code)
{
    // hide() may release the last other reference while this function is still running.
    engine::RefPtr<RectangleAdsDialog> keep(this);
    switch (code) {
    case NendModule::FINISH_LOAD_AD:
        engine::log("FINISH_LOAD_AD");
        break;
    case NendModule::RECEIVE_AD:
        engine::log("RECEIVE_AD");
        break;
    case NendModule::FAIL_TO_RECEIVE_AD:
        engine::log("FAIL_TO_RECEIVE_AD");
        break;
    case NendModule::CLICK_AD:
        engine::log("CLICK_AD");
        // A further click event that arrives after the popup was detached finds no parent and does
        // not hide it again.
        if (getParent())
            hide();
        break;
    default:
        break;
    }
}

void RectangleAdsDialog::onExit()
{
    // The close handler below may let go of the dialog, and the popup's own exit still has to run
    // on it.
    engine::RefPtr<RectangleAdsDialog> keep(this);
    Ads::AdManager::hideRectangle();
    if (_adListener) {
        getEventDispatcher()->removeEventListener(_adListener.get());
        // Cleared as well as removed: the destructor then has nothing left to remove and the next
        // onEnter() registers anew.
        _adListener.reset();
    }
    // The target is held through the call.
    engine::RefPtr<engine::Ref> target = _handlerTarget;
    // By now the ad view is hidden and its events are no longer heard, so the handler runs with
    // the ad already put away.
    _handler.call("RectangleAdsDialog:: non _handler");
    PopupBase::onExit();
}

void RectangleAdsDialog::onClose(engine::Ref*, unsigned)
{
    DialogFrame::plainClose(this);
}

} // namespace Dialog
