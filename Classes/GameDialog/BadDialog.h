#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "Common/PopupBase.h"

#include "engine/base/RefPtr.h"

namespace engine {
class Sprite;
}

namespace Dialog {

// The end-of-route dialog: offers to play a character's route again from its first
// question. Two forms share the layout "ccbItems/BadDialog.ccbi" (node name "dialog"): the
// bad-end form plays "Default Timeline", the happy-end form "HappyEndTimeline". "onEnd"
// closes it; "onBegin" (once) shows the loading popup, and 0.1 s later resets the route and
// asks for the character's conversation ("SimViewTalkDetail", a node tagged with the
// character and named "SlideIn"), and 0.1 s after that counts the restart, closes the loading
// popup and hides. The dialog does not play the bad-end sound: its opener does. Main thread.
class BadDialog : public common::PopupBase, public common::LayoutBacked<BadDialog> {
public:
    static constexpr float kStepSeconds = 0.1f;

    // Autoreleased, over the whole window; null on failure.
    static BadDialog* create();
    bool init() override;
    static const Table& layoutTable();

    // The form's timeline; the frame small and hidden until the pop-in.
    void onEnter() override;
    // The frame pops in.
    void onEnterTransitionDidFinish() override;

    // "Sounds/cancell.mp3", the frame shrinks and fades in 0.2 s, then the dialog hides.
    void __onEnd(engine::Ref* sender, unsigned controlEvent);
    // The restart of the route; a second press does nothing.
    void __onBegin(engine::Ref* sender, unsigned controlEvent);

    void setRelationId(int relationId) { _relationId = relationId; }
    int getRelationId() const { return _relationId; }
    void setBadEnd(bool badEnd) { _isBadEnd = badEnd; }
    bool isBadEnd() const { return _isBadEnd; }
    bool isBegan() const { return _isBegan; }
    engine::Sprite* getDialogBase() const { return _dialogBase.get(); }

private:
    BadDialog() = default;

    // The route reset and the request for the conversation.
    void __restartRoute();
    // The restart counted, the loading popup closed, the dialog hidden.
    void __finish();

    engine::RefPtr<engine::Sprite> _dialogBase;
    int _relationId = 0;
    bool _isBadEnd = true;
    bool _isBegan = false;
    bool _closing = false;
};

using BadDialogLoader = common::LayoutLoader<BadDialog>;

} // namespace Dialog
