#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "Common/PopupBase.h"

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

#include <string>

namespace engine {
class Layer;
class LayerColor;
} // namespace engine


namespace Still {
class StillSprite;
}

namespace Dialog {

// The event stills of one character, full screen, with a bottom bar holding a button for
// the next still and three share buttons. A tap anywhere slides the bar away or back (a tap
// during a slide, or before the stills are in place, does nothing); the close button, shown
// with the bar, closes the viewer. Layout "ccbItems/LimeFriendStillItem.ccbi" (node name
// "itemNode"; members "stillLayer" and "stillBar"; handlers "onChange" and "onSNS", the share
// buttons tagged 1 Twitter, 2 Facebook, 3 LINE). Opened by the character card as its own
// child at (0, 0). Main thread.
class LimeFriendStillDialog : public common::PopupBase, public common::LayoutBacked<LimeFriendStillDialog> {
public:
    static constexpr float kHiddenBarY = -400.0f;

    // Autoreleased, over the whole window; null on failure.
    static LimeFriendStillDialog* create();
    bool init() override;
    static const Table& layoutTable();

    void onEnter() override;
    // The close button, the stills and the bar's resting place.
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // A tap anywhere: the bar slides away or back.
    void touchBegan(bool began) override;

    // The next still. No sound.
    void __onChange(engine::Ref* sender, unsigned controlEvent);
    // Shares the character's text with the still's picture to the target of the button's tag.
    void __onSNS(engine::Ref* sender, unsigned controlEvent);

    // The text shared to the target (1 with the long footer, 2 and 3 with the short one):
    // the character's share text with its first "%s" taking the footer; "" for another target.
    std::string shareText(int target) const;
    // "Share/pic_stillSns%02d.jpg" of the character.
    std::string shareImage() const;

    void setRelationId(int relationId) { _relationId = relationId; }
    int getRelationId() const { return _relationId; }
    bool isBarHidden() const { return _isBarHidden; }
    bool isBarMoving() const { return _isBarMoving; }
    engine::Vec2 getBarRest() const { return _barRest; }
    engine::LayerColor* getStillBar() const { return _stillBar.get(); }
    engine::Node* getCloseButton() const { return _closeButton.get(); }
    Still::StillSprite* getStill() const { return _still.get(); }

private:
    LimeFriendStillDialog() = default;
    void __close();

    engine::RefPtr<engine::Node> _closeButton;
    engine::RefPtr<engine::Layer> _stillLayer;
    engine::RefPtr<engine::LayerColor> _stillBar;
    engine::RefPtr<Still::StillSprite> _still;
    int _relationId = 0;
    engine::Vec2 _barRest;
    bool _isBarHidden = false;
    bool _isBarMoving = true;
    bool _closing = false;
};

using LimeFriendStillDialogLoader = common::LayoutLoader<LimeFriendStillDialog>;

} // namespace Dialog
