/*
 * Spends one held stamina item from a two-page popup. Entering the stage starts the confirmation
 * page and fills in the count; the use button then either spends an item, calls the handler and
 * turns to the completion page, or reports full stamina and closes. The data manager owns the
 * count and the stamina, so the label and the button are refreshed from it after each attempt to
 * spend and keep no copy here.
 */
#include "GameDialog/MainUseItemDialog.h"

#include "Common/DataManager.h"
#include "Common/Sounds.h"
#include "GameDialog/DialogFrame.h"
#include "PlatformBridges/GoogleAnalytics.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>

namespace Dialog {

namespace {
constexpr int kPriority = -400;
const engine::Color3B kEnabledColor(255, 255, 255);
const engine::Color3B kDisabledColor(166, 166, 166);
} // namespace

MainUseItemDialog* MainUseItemDialog::create()
{
    auto* dialog = new MainUseItemDialog;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool MainUseItemDialog::init()
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    return PopupBase::init(kPriority, win.width, win.height, false);
}

const MainUseItemDialog::Table& MainUseItemDialog::layoutTable()
{
    static const Table table = Table()
                                   .member("dialogBase", &MainUseItemDialog::_dialogBase)
                                   .member("item01Num", &MainUseItemDialog::_item01Num)
                                   .member("UseBtn", &MainUseItemDialog::_useBtn)
                                   .control("onBegin", &MainUseItemDialog::__onBegin)
                                   .control("onEnd", &MainUseItemDialog::__onEnd)
                                   .control("onClose", &MainUseItemDialog::__onClose);
    return table;
}

void MainUseItemDialog::__runCCBAnime(int status)
{
    switch (status) {
    case UseConfirmation:
        runTimeline("UseConfirmationTimeline");
        break;
    case UseComp:
        runTimeline("UseCompTimeline");
        break;
    default:
        break;
    }
}

void MainUseItemDialog::__showCount()
{
    // Despite its name the call yields a number, used both as the count and as the test for the
    // button: 3 shows "3个" with the button enabled, 0 shows "0个" with it grey and disabled.
    const int held = common::DataManager::getInstance()->isItemStaminaAppear();
    if (_item01Num) {
        char text[32];
        std::snprintf(text, sizeof text, "%d个", held);
        _item01Num->setString(text);
    }
    if (_useBtn) {
        _useBtn->setEnabled(held >= 1);
        _useBtn->setColor(held >= 1 ? kEnabledColor : kDisabledColor);
    }
}

void MainUseItemDialog::onEnter()
{
    PopupBase::onEnter();
    // Done on each entry, so a dialog put on stage again starts from the confirmation page.
    __runCCBAnime(UseConfirmation);
    __showCount();
    DialogFrame::prepare(_dialogBase.get());
}

void MainUseItemDialog::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    DialogFrame::popIn(_dialogBase.get());
}

void MainUseItemDialog::__onBegin(engine::Ref*, unsigned)
{
    common::Sounds::playSE("Sounds/button00.mp3");
    auto* data = common::DataManager::getInstance();
    // Stamina of 5 out of 10 goes on to spend an item; 10 out of 10, or more than the maximum,
    // skips the block and leaves the items untouched.
    if (data->getNowStamina() < data->getStaminaMax()) {
        if (data->isItemStaminaAppear() < 1) {
            // Nothing left to spend (the button stays until the page changes).
            engine::log("MainUseItemDialog::__onBegin: no stamina item held");
            __showCount();
            return;
        }
        // Spending comes before the handler call, so the refill done by the handler is not given
        // unless an item was taken.
        if (!data->useItemStaminaAppear(1)) {
            // Not spent, so not refilled either.
            engine::log("MainUseItemDialog::__onBegin: the stamina item was not spent");
            __showCount();
            return;
        }
        data->setTotalUseStaminaMaxUp();
        _handlerUse.call("__onBegin:: non _handler");
        Ext::GoogleAnalytics::trackEvent("Item", "Use", "itemStamina", 0);
        __runCCBAnime(UseComp);
        // The count has just dropped, so it is read again; using the last item disables the
        // button.
        __showCount();
        return;
    }
    engine::NotificationCenter::getInstance().postNotification("SimItemSetStatusPowerMaxError");
    // The notification went out first and a listener may have detached the dialog by now, in which
    // case there is nothing to hide.
    if (getParent())
        hide();
    Ext::GoogleAnalytics::trackEvent("Item", "Use", "itemStamina", 0);
}

void MainUseItemDialog::__onEnd(engine::Ref*, unsigned)
{
    DialogFrame::plainClose(this);
}

void MainUseItemDialog::__onClose(engine::Ref*, unsigned)
{
    DialogFrame::plainClose(this);
}

} // namespace Dialog
