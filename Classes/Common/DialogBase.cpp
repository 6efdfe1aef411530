/*
 * Builds a pop-up whose panel, labels and button handlers are bound by name through a layout
 * table. Entering the scene fills the labels and hides the panel slightly shrunk; once the enter
 * transition ends, the panel appears and grows to full size. Each button handler plays its sound
 * and ends in hide, which takes the dialog out of its parent.
 */
#include "Common/DialogBase.h"

#include "Common/CommFunc.h"
#include "Common/Sounds.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace common {

namespace {
constexpr int kPriority = -400;
constexpr float kCommentLineHeight = 50.0f;
constexpr float kPopInStartScale = 0.8f;
constexpr float kPopInSeconds = 0.2f;
} // namespace

DialogBase* DialogBase::create()
{
    auto* dialog = new DialogBase;
    // Until autorelease the dialog belongs to this function alone, so a failed init deletes it
    // directly.
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool DialogBase::init()
{
    return PopupBase::init(kPriority, false);
}

void DialogBase::show() {}

void DialogBase::hide()
{
    // Leaving the parent may drop the last reference; this one keeps the object alive until hide
    // returns.
    engine::RefPtr<DialogBase> keep(this);
    removeFromParentAndCleanup(true);
}

const DialogBase::Table& DialogBase::layoutTable()
{
    static const Table table = Table()
                                   .member("dialogBase", &DialogBase::_dialogBase)
                                   .member("titleText", &DialogBase::_titleText)
                                   .member("commentText", &DialogBase::_commentText)
                                   .control("onClose", &DialogBase::onClose)
                                   .control("onEnd", &DialogBase::onEnd)
                                   .control("onBegin", &DialogBase::onBegin);
    return table;
}

void DialogBase::onEnter()
{
    PopupBase::onEnter();
    // The texts are copied here, so a title or comment set later does not reach the labels by
    // itself.
    if (_titleText)
        _titleText->setString(_title);
    if (_commentText) {
        _commentText->setString(_comment);
        _commentText->setLineHeight(kCommentLineHeight);
        _commentText->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    }
    if (_dialogBase) {
        _dialogBase->setScale(kPopInStartScale);
        _dialogBase->setVisible(false);
        CommFunc::setCascadeOpacity(_dialogBase.get());
    }
}

void DialogBase::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    if (!_dialogBase)
        return;
    _dialogBase->setVisible(true);
    // Both actions run together: the scale goes from 0.8 to 1.0 in 0.2 s, about 0.9 halfway.
    _dialogBase->runAction(engine::Spawn::create(engine::ScaleTo::create(kPopInSeconds, 1.0f),
                                                 engine::FadeTo::create(kPopInSeconds, 255)));
}

void DialogBase::onClose(engine::Ref*, unsigned)
{
    Sounds::playSE("Sounds/cancell.mp3");
    hide();
}

void DialogBase::onEnd(engine::Ref*, unsigned)
{
    Sounds::playSE("Sounds/cancell.mp3");
    hide();
}

void DialogBase::onBegin(engine::Ref*, unsigned)
{
    // The handler may itself remove the dialog; without this reference the hide below could run on
    // a destroyed object.
    engine::RefPtr<DialogBase> keep(this);
    Sounds::playSE("Sounds/button00.mp3");
    _handlerBegin.call("onBegin:: non _handler");
    hide();
}

} // namespace common
