#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "Common/PopupBase.h"
#include "Common/VoidCallBackHandler.h"

#include "engine/base/RefPtr.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

namespace Dialog {

// The page of the stamina item dialog, each shown by its timeline.
enum DialogTypeStatus : int {
    UseConfirmation = 0, // "UseConfirmationTimeline"
    UseComp = 1,         // "UseCompTimeline"
};

// The home screen's quick use of one stamina item: shows how many are held; its use button
// spends one and calls the use handler (the home screen refills stamina) while stamina is
// below its maximum, else posts "SimItemSetStatusPowerMaxError" and closes. Layout
// "ccbItems/MainUseItemDialog.ccbi", node name "dialog"; buttons "onBegin" (use), "onEnd"
// and "onClose". Main thread.
class MainUseItemDialog : public common::PopupBase, public common::LayoutBacked<MainUseItemDialog> {
public:
    // Autoreleased, over the whole window; null on failure.
    static MainUseItemDialog* create();

    bool init() override;
    static const Table& layoutTable();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // The handler called after an item was used. Not retained: the opener outlives its dialog.
    template <typename T>
    void setCallBackHandlerUse(T* target, void (T::*function)())
    {
        _handlerUse = VoidCallBackHandler(target, function);
    }
    void setCallBackHandlerUse(const VoidCallBackHandler& handler) { _handlerUse = handler; }

    void __onBegin(engine::Ref* sender, unsigned controlEvent);
    void __onEnd(engine::Ref* sender, unsigned controlEvent);
    void __onClose(engine::Ref* sender, unsigned controlEvent);
    // Plays the timeline of a page; nothing for another value.
    void __runCCBAnime(int status);

    engine::Label* getCountLabel() const { return _item01Num.get(); }
    engine::ControlButton* getUseButton() const { return _useBtn.get(); }
    engine::Sprite* getDialogBase() const { return _dialogBase.get(); }

private:
    MainUseItemDialog() = default;

    // The count label and the use button from the items held.
    void __showCount();

    engine::RefPtr<engine::Sprite> _dialogBase;
    VoidCallBackHandler _handlerUse;
    engine::RefPtr<engine::Label> _item01Num;
    engine::RefPtr<engine::ControlButton> _useBtn;
};

using MainUseItemDialogLoader = common::LayoutLoader<MainUseItemDialog>;

} // namespace Dialog
