/*
 * Moves a dialog's frame between small and full size and ends both kinds of close in the popup's
 * hide(). prepare() has to run before popIn(), which sets no start scale of its own and animates
 * from whatever state the frame is in.
 */
#include "GameDialog/DialogFrame.h"

#include "Common/CommFunc.h"
#include "Common/PopupBase.h"
#include "Common/Sounds.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace Dialog {

void DialogFrame::prepare(engine::Node* frame, float startScale, bool hide)
{
    if (!frame)
        return;
    frame->setScale(startScale);
    if (hide)
        frame->setVisible(false);
    common::CommFunc::setCascadeOpacity(frame);
}

void DialogFrame::popIn(engine::Node* frame)
{
    if (!frame)
        return;
    frame->setVisible(true);
    frame->runAction(engine::Spawn::create(engine::ScaleTo::create(kPopInSeconds, 1.0f),
                                           engine::FadeTo::create(kPopInSeconds, 255)));
}

void DialogFrame::plainClose(common::PopupBase* popup)
{
    if (!popup)
        return;
    // Keeps the popup alive through hide(), in case hiding it releases the last other reference.
    engine::RefPtr<common::PopupBase> keep(popup);
    common::Sounds::playSE("Sounds/cancell.mp3");
    popup->hide();
}

void DialogFrame::animatedClose(common::PopupBase* popup, engine::Node* frame)
{
    if (!popup)
        return;
    common::Sounds::playSE("Sounds/cancell.mp3");
    if (!frame) {
        engine::RefPtr<common::PopupBase> keep(popup);
        popup->hide();
        return;
    }
    engine::RefPtr<common::PopupBase> keep(popup);
    // The lambda carries its own copy of keep, so the popup stays referenced after this function
    // returns and for as long as the action exists.
    frame->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kPopInSeconds, kPopInStartScale),
                              engine::FadeTo::create(kPopInSeconds, 0)),
        engine::CallFunc::create([keep]() { keep->hide(); })));
}

} // namespace Dialog
