#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "Common/PopupBase.h"

#include "engine/base/RefPtr.h"
#include "engine/base/VariantValue.h"

#include <string>

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

namespace common {
class GameManager;
}

namespace Dialog {

// The character card, read from "ccbItems/CharaDetailDialog.ccbi" (node name "dialog"): the
// character's name, portrait and profile (pictures of the record's profile sheet), a button
// that restarts the character's route after a question ("ConfirmationTimeline"), a button to the
// character's stills (enabled once its happy ending was first reached) and three share buttons
// (tags 1 Twitter, 2 Facebook, 3 LINE).
//
// The card loads the record's profile sheet ("CharaProfPlist") when it enters the stage and
// gives up its use when destroyed; the sheet is unloaded only when no other card (or anything
// else counting on it through common::SpriteSheetUse) still uses it. The restart ("onBegin",
// once) resets the route, makes the conversation of the character the current view and asks
// for it ("SimViewTalkDetail", a node tagged with the relation id and named "SlideIn"), counts
// the restart and hides the card, all at once. Main thread.
class CharaDetailDialog : public common::PopupBase, public common::LayoutBacked<CharaDetailDialog> {
public:
    // Autoreleased, over the whole window; null on failure.
    static CharaDetailDialog* create();
    bool init() override;
    static const Table& layoutTable();
    ~CharaDetailDialog() override;

    // Reads the record, shows its pictures and the still button's state; the frame small and
    // hidden until the pop-in.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void setCharaData(const engine::VariantMap& record) { _charaData = record; }
    const engine::VariantMap& getCharaData() const { return _charaData; }
    void setListMode(bool listMode) { _listMode = listMode; }
    bool isListMode() const { return _listMode; }
    void setGroupMode(bool groupMode) { _groupMode = groupMode; }
    bool isGroupMode() const { return _groupMode; }
    int getRelationId() const { return _relationId; }
    bool isBegan() const { return _isBegan; }

    // "onClose": the cancel sound, the frame shrinks and fades, then the card hides (once).
    void __onClose(engine::Ref* sender, unsigned controlEvent);
    // "onReset": the restart question.
    void __onReset(engine::Ref* sender, unsigned controlEvent);
    // "onEnd": back to the card, unless the restart has begun.
    void __onEnd(engine::Ref* sender, unsigned controlEvent);
    // "onBegin": the restart of the route; a second press does nothing.
    void __onBegin(engine::Ref* sender, unsigned controlEvent);
    // "onSNS": shares the record's text with the footer of the button's target.
    void __onSNS(engine::Ref* sender, unsigned controlEvent);
    // "onStill": the character's stills over the card.
    void __onStill(engine::Ref* sender, unsigned controlEvent);

    // The share text of the target (tag 1, 2 or 3; "" for any other): the record's text with
    // its first "%s" replaced by the footer; any other '%' stays as written.
    std::string shareText(int target) const;
    // "Share/pic_sns_chara%02d.png" of the relation id.
    std::string shareImage() const;

    engine::Sprite* getDialogBase() const { return _dialogBase.get(); }
    engine::ControlButton* getStillButton() const { return _stillBtn.get(); }
    engine::ControlButton* getResetButton() const { return _resetBtn.get(); }

private:
    CharaDetailDialog() = default;

    engine::VariantMap _charaData;
    bool _listMode = false;
    bool _groupMode = false;
    int _relationId = 0;
    std::string _profPlist;
    std::string _profImage;
    // The profile sheet's use this card counted (released by the destructor).
    std::string _heldSheet;
    common::GameManager* _gameManager = nullptr;
    bool _isBegan = false;
    bool _closing = false;
    engine::RefPtr<engine::Sprite> _dialogBase;
    engine::RefPtr<engine::Sprite> _charaName;
    engine::RefPtr<engine::Sprite> _charaImage;
    engine::RefPtr<engine::Sprite> _charaProf;
    engine::RefPtr<engine::ControlButton> _resetBtn;
    engine::RefPtr<engine::ControlButton> _stillBtn;
};

using CharaDetailDialogLoader = common::LayoutLoader<CharaDetailDialog>;

} // namespace Dialog
