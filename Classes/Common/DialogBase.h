#pragma once

#include "Common/LayoutBacked.h"
#include "Common/PopupBase.h"
#include "Common/VoidCallBackHandler.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace common {

// The standard message and confirmation dialog, read from "ccbItems/DefaultDialog.ccbi"
// (node name "dialog") by DialogBaseCreator: a frame with a title, a comment and one or two
// buttons, popping in when it comes on screen. "onClose" and "onEnd" close it; "onBegin"
// calls the begin handler, then closes it. It calls no open or close handler of the popup
// base. Main thread.
//
// Members missing from the layout, or of another kind, stay empty; the dialog then opens
// without them.
class DialogBase : public PopupBase, public LayoutBacked<DialogBase> {
public:
    // An autoreleased dialog over the whole window with no members yet; null on failure.
    static DialogBase* create();

    bool init() override;

    // Calls no handler.
    void show() override;
    // Removes the dialog from its parent with clean-up; calls no handler.
    void hide() override;

    // Members "dialogBase" (sprite), "titleText" and "commentText" (labels); control handlers
    // "onClose", "onEnd" and "onBegin".
    static const Table& layoutTable();

    // Shows the texts, lays the comment out centred with a line height of 50, and readies the
    // frame for its pop-in (scale 0.8, hidden).
    void onEnter() override;
    // Shows the frame and pops it in: scale to 1.0 and fade to opacity 255 in 0.2 seconds.
    void onEnterTransitionDidFinish() override;

    // The handler the confirm button calls before the dialog closes. Not retained.
    template <typename T>
    void setCallBackOnBegin(T* target, void (T::*function)()) { _handlerBegin = VoidCallBackHandler(target, function); }
    void setCallBackOnBegin(const VoidCallBackHandler& handler) { _handlerBegin = handler; }

    // Shown when the dialog enters the stage.
    void setTitle(const std::string& title) { _title = title; }
    void setComment(const std::string& comment) { _comment = comment; }
    const std::string& getTitle() const { return _title; }
    const std::string& getComment() const { return _comment; }

    // The bound members; null when the layout had none of the right kind.
    engine::Sprite* getDialogBase() const { return _dialogBase.get(); }
    engine::Label* getTitleText() const { return _titleText.get(); }
    engine::Label* getCommentText() const { return _commentText.get(); }

    // Button handlers; the control event is not looked at.
    void onClose(engine::Ref* sender, unsigned controlEvent);
    void onEnd(engine::Ref* sender, unsigned controlEvent);
    void onBegin(engine::Ref* sender, unsigned controlEvent);

protected:
    DialogBase() = default;

private:
    engine::RefPtr<engine::Sprite> _dialogBase;
    engine::RefPtr<engine::Label> _titleText;
    engine::RefPtr<engine::Label> _commentText;
    VoidCallBackHandler _handlerBegin;
    std::string _title;
    std::string _comment;
};

} // namespace common
