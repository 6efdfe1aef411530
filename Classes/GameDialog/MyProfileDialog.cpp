/*
 * Takes a player name through entry, confirmation and completion, with one timeline for each view.
 * The edit box's callbacks feed a single check that sets the pending name and its validity; the
 * decision button lets a valid name through to confirmation, from which the player goes back or
 * has it stored. In change mode the completion view waits for the game manager's answer, while
 * first entry shows it at once. After a successful store a flag blocks both going back and storing
 * again.
 */
#include "GameDialog/MyProfileDialog.h"

#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/SimFunc.h"
#include "GameDialog/DialogFrame.h"

#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"

namespace Dialog {

namespace {
constexpr int kPriority = -400;
constexpr float kBoxWidth = 347;
constexpr float kBoxHeight = 44;
constexpr float kFontSize = 32;
constexpr const char* kBoxFont = "HiraKaku-W3";
constexpr const char* kBoxBackground = "ccbResources/inputBox.png";
const engine::Color3B kEnabledColor(255, 255, 255);
const engine::Color3B kDisabledColor(166, 166, 166);
} // namespace

MyProfileDialog* MyProfileDialog::create()
{
    auto* dialog = new MyProfileDialog;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

MyProfileDialog::~MyProfileDialog()
{
    // The box was given a plain pointer to this dialog and, being reference counted, may outlive
    // it; clearing the delegate keeps it from calling a destroyed object.
    if (_editBox)
        _editBox->setDelegate(nullptr);
}

bool MyProfileDialog::init()
{
    return PopupBase::init(kPriority, false);
}

const MyProfileDialog::Table& MyProfileDialog::layoutTable()
{
    static const Table table = Table()
                                   .member("dialogBase", &MyProfileDialog::_dialogBase)
                                   .member("formSprite", &MyProfileDialog::_formSprite)
                                   .member("userName", &MyProfileDialog::_userName)
                                   .member("decisionBtn", &MyProfileDialog::_decisionBtn)
                                   .control("onClose", &MyProfileDialog::__onClose)
                                   .control("onEnd", &MyProfileDialog::__onEnd)
                                   .control("onBegin", &MyProfileDialog::__onBegin)
                                   .control("onDecision", &MyProfileDialog::__onDecision);
    return table;
}

const char* MyProfileDialog::timelineName(int view)
{
    switch (view) {
    case SetProf:
        return "setProfTimeline";
    case Change:
        return "changeTimeline";
    case Detail:
        return "detailTimeline";
    case SetEnd:
        return "setEndTimeline";
    default:
        return "Default Timeline";
    }
}

void MyProfileDialog::__setViewMode(int view)
{
    _viewMode = view;
    runTimeline(timelineName(view));
}

void MyProfileDialog::onEnter()
{
    PopupBase::onEnter();
    // The entry mode is read here, so it must be set before the dialog goes on stage. It is read
    // again when the player goes back from the confirmation.
    __setViewMode(_entryMode);

    std::string name = common::DataManager::getInstance()->getUserName();
    if (name.empty())
        name = kDefaultName;
    _shownName = name;
    _name = engine::VariantValue(name);
    // The stored or default name is accepted without the check, so the player can confirm it
    // without typing.
    _isNameValid = true;

    // Made on the first entry only; a later entry keeps the box along with its text and
    // placeholder.
    if (!_editBox) {
        auto* background = engine::Scale9Sprite::create(kBoxBackground);
        _editBox = engine::RefPtr<engine::EditBox>(
            engine::EditBox::create(engine::Size(kBoxWidth, kBoxHeight), background));
        if (_editBox) {
            _editBox->setFont(kBoxFont, kFontSize);
            _editBox->setFontColor(engine::Color3B(0, 0, 0));
            _editBox->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
            _editBox->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
            // The name is offered as a placeholder, not as text, so getText() stays empty until
            // something is typed and __checkName() can tell the two cases apart.
            _editBox->setPlaceHolder(name);
            _editBox->setPlaceholderFontSize(kFontSize);
            _editBox->setPlaceholderFontColor(engine::Color3B(0, 0, 0));
            _editBox->setDelegate(this);
            // The box goes to the form sprite's own parent, because the position copied from the
            // sprite is only right in that parent's coordinates. Without such a parent it falls
            // back to the dialog base, then to the dialog itself.
            engine::Node* parent = _formSprite && _formSprite->getParent() ? _formSprite->getParent()
                                   : _dialogBase                          ? static_cast<engine::Node*>(_dialogBase.get())
                                                                          : this;
            if (_formSprite) {
                _editBox->setPosition(_formSprite->getPosition());
                _formSprite->setVisible(false);
            }
            parent->addChild(_editBox.get());
        }
    }
    DialogFrame::prepare(_dialogBase.get());
}

void MyProfileDialog::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    DialogFrame::popIn(_dialogBase.get());
}

void MyProfileDialog::editBoxEditingDidEnd(engine::EditBox*)
{
    __checkName();
}

void MyProfileDialog::editBoxReturn(engine::EditBox*)
{
    __checkName();
}

void MyProfileDialog::__checkName()
{
    // Both edit box callbacks lead here and may follow each other for one edit; the result depends
    // on the current text alone, so a repeated run changes nothing.
    if (!_editBox)
        return;
    const std::string typed = _editBox->getText();
    if (typed.empty()) {
        // Nothing typed: the name shown in the box stays, as accepted when the dialog opened.
        _name = engine::VariantValue(_shownName);
        _isNameValid = true;
    } else {
        // A rejected name is kept as pending too; it is the validity flag that stops it in
        // __onDecision().
        _name = engine::VariantValue(typed);
        _isNameValid = common::SimFunc::regex(typed);
    }
    if (_decisionBtn) {
        _decisionBtn->setColor(_isNameValid ? kEnabledColor : kDisabledColor);
        _decisionBtn->setEnabled(_isNameValid);
    }
}

void MyProfileDialog::__onDecision(engine::Ref*, unsigned)
{
    if (!_isNameValid)
        return;
    // The confirmation shows the name in a label, so the box is hidden until the player goes back.
    if (_editBox)
        _editBox->setVisible(false);
    __setViewMode(Detail);
    if (_userName)
        _userName->setString(_name.asString());
}

void MyProfileDialog::__onEnd(engine::Ref*, unsigned)
{
    // Once the name is stored there is no way back to the entry view.
    if (_isBegan)
        return;
    if (_editBox)
        _editBox->setVisible(true);
    __setViewMode(_entryMode);
}

void MyProfileDialog::__onBegin(engine::Ref*, unsigned)
{
    if (_isBegan)
        return;
    if (!common::DataManager::getInstance()->setUserName(_name.asString())) {
        // Not stored: the confirmation stays, and confirming again tries once more.
        engine::log("MyProfileDialog::__onBegin: the name was not stored");
        return;
    }
    // Set only after the store succeeded, so a failed attempt can be repeated while a second press
    // after success does nothing.
    _isBegan = true;
    if (_entryMode == Change) {
        engine::NotificationCenter::getInstance().postNotification("SimShowLoading");
        // The completion view is left to __changeNameDone(), which also asks for the loading popup
        // to be closed.
        common::GameManager::getInstance()->changeGenderThread(this, &MyProfileDialog::__changeNameDone, false);
        return;
    }
    __setViewMode(SetEnd);
}

void MyProfileDialog::__changeNameDone()
{
    engine::NotificationCenter::getInstance().postNotification("SimCloseLoading");
    __setViewMode(SetEnd);
}

void MyProfileDialog::__onClose(engine::Ref*, unsigned)
{
    DialogFrame::plainClose(this);
}

} // namespace Dialog
