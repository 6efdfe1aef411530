#pragma once

#include "Common/PopupBase.h"
#include "Common/VoidCallBackHandler.h"

#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"

#include <string>

namespace engine {
class AnimationManager;
class Label;
class Sprite;
} // namespace engine

namespace common {

// The standard message and confirmation dialog, read from "ccbItems/DefaultDialog.ccbi"
// (node name "dialog") by DialogBaseCreator: a frame with a title, a comment and one or two
// buttons, popping in when it comes on screen. "onClose" and "onEnd" close it; "onBegin"
// calls the begin handler, then closes it. It calls no open or close handler of the popup
// base. Main thread.
//
// Members missing from the layout, or of another kind, stay empty; the dialog then opens
// without them.
class DialogBase : public PopupBase,
                   public engine::SelectorResolver,
                   public engine::MemberVariableAssigner,
                   public engine::AnimationManagerDelegate {
public:
    // An autoreleased dialog over the whole window with no members yet; null on failure.
    static DialogBase* create();
    ~DialogBase() override;

    bool init() override;

    // Calls no handler.
    void show() override;
    // Removes the dialog from its parent with clean-up; calls no handler.
    void hide() override;

    // "dialogBase" (sprite), "titleText" and "commentText" (labels).
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Ref* node) override;
    engine::MenuItemCallback onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "onClose", "onEnd" and "onBegin".
    engine::ControlCallback onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::CallFuncCallback onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;
    void completedAnimationSequenceNamed(const std::string& name) override;

    // Shows the texts, lays the comment out centred with a line height of 50, and readies the
    // frame for its pop-in (scale 0.8, hidden).
    void onEnter() override;
    // Shows the frame and pops it in: scale to 1.0 and fade to opacity 255 in 0.2 seconds.
    void onEnterTransitionDidFinish() override;

    // The handler the confirm button calls before the dialog closes. Not retained.
    template <typename T>
    void setCallBackOnBegin(T* target, void (T::*function)()) { _handlerBegin = VoidCallBackHandler(target, function); }
    void setCallBackOnBegin(const VoidCallBackHandler& handler) { _handlerBegin = handler; }

    // Retains the manager (the layout's) and releases the one held before; the dialog
    // becomes its delegate. Null lets the held one go.
    void setAnimationManager(engine::AnimationManager* manager);
    engine::AnimationManager* getAnimationManager() const { return _animationManager; }

    // Shown when the dialog enters the stage.
    void setTitle(const std::string& title) { _title = title; }
    void setComment(const std::string& comment) { _comment = comment; }
    const std::string& getTitle() const { return _title; }
    const std::string& getComment() const { return _comment; }

    // The bound members; null when the layout had none of the right kind.
    engine::Sprite* getDialogBase() const { return _dialogBase; }
    engine::Label* getTitleText() const { return _titleText; }
    engine::Label* getCommentText() const { return _commentText; }

    // Button handlers; the control event is not looked at.
    void onClose(engine::Ref* sender, unsigned controlEvent);
    void onEnd(engine::Ref* sender, unsigned controlEvent);
    void onBegin(engine::Ref* sender, unsigned controlEvent);

protected:
    DialogBase() = default;

private:
    // Retained members.
    engine::Sprite* _dialogBase = nullptr;
    engine::Label* _titleText = nullptr;
    engine::Label* _commentText = nullptr;
    VoidCallBackHandler _handlerBegin;
    std::string _title;
    std::string _comment;
    // Retained.
    engine::AnimationManager* _animationManager = nullptr;
};

} // namespace common
