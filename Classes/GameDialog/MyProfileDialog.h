#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "Common/PopupBase.h"

#include "engine/base/RefPtr.h"
#include "engine/base/VariantValue.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

namespace engine {
class ControlButton;
class EditBox;
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

namespace Dialog {

// The view of the name dialog, each shown by its timeline: 1 "setProfTimeline" (first
// entry), 2 "changeTimeline" (change), 3 "detailTimeline" (confirmation), 4
// "setEndTimeline" (done); any other value "Default Timeline".
enum MyProfileTimeline : int {
    SetProf = 1,
    Change = 2,
    Detail = 3,
    SetEnd = 4,
};

// Asks for the player's name: typed into an edit box, checked (common::SimFunc::regex),
// shown once more for confirmation and stored. Opened in first-entry mode on the first start
// and in change mode from the player's page; in change mode the loading popup is asked for
// around the change. Layout "ccbItems/MyProfileDialog.ccbi", node name "dialog"; buttons
// "onClose", "onEnd", "onBegin", "onDecision". Main thread.
class MyProfileDialog : public common::PopupBase,
                        public engine::EditBoxDelegate,
                        public common::LayoutBacked<MyProfileDialog> {
public:
    // The name offered when none is stored.
    static constexpr const char* kDefaultName = "羽奈";

    // Autoreleased, over the whole window; null on failure.
    static MyProfileDialog* create();
    ~MyProfileDialog() override;

    bool init() override;
    static const Table& layoutTable();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // The edit box: the end of editing (the return key, a tap elsewhere) checks the typed
    // name.
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    void __onClose(engine::Ref* sender, unsigned controlEvent);
    void __onEnd(engine::Ref* sender, unsigned controlEvent);
    void __onBegin(engine::Ref* sender, unsigned controlEvent);
    void __onDecision(engine::Ref* sender, unsigned controlEvent);
    // The game manager's answer to the name change (change mode).
    void __changeNameDone();

    void setEntryMode(MyProfileTimeline mode) { _entryMode = mode; }
    MyProfileTimeline getEntryMode() const { return _entryMode; }
    int getViewMode() const { return _viewMode; }
    std::string getEnteredName() const { return _name.asString(); }
    bool isNameValid() const { return _isNameValid; }

    engine::EditBox* getEditBox() const { return _editBox.get(); }
    engine::Sprite* getDialogBase() const { return _dialogBase.get(); }
    engine::Label* getUserNameLabel() const { return _userName.get(); }
    engine::ControlButton* getDecisionButton() const { return _decisionBtn.get(); }

    // The timeline of a view.
    static const char* timelineName(int view);

private:
    MyProfileDialog() = default;

    void __setViewMode(int view);
    void __checkName();

    MyProfileTimeline _entryMode = SetProf;
    int _viewMode = 0;
    engine::VariantValue _name;
    // The name offered in the box when it is empty.
    std::string _shownName;
    engine::RefPtr<engine::EditBox> _editBox;
    bool _isNameValid = false;
    bool _isBegan = false;
    engine::RefPtr<engine::Sprite> _dialogBase;
    engine::RefPtr<engine::Scale9Sprite> _formSprite;
    engine::RefPtr<engine::Label> _userName;
    engine::RefPtr<engine::ControlButton> _decisionBtn;
};

using MyProfileDialogLoader = common::LayoutLoader<MyProfileDialog>;

} // namespace Dialog
