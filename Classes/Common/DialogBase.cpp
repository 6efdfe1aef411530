#include "Common/DialogBase.h"

#include "Common/CommFunc.h"
#include "Common/LayoutBinding.h"
#include "Common/Sounds.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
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
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

DialogBase::~DialogBase()
{
    setAnimationManager(nullptr);
    if (_dialogBase)
        _dialogBase->release();
    if (_titleText)
        _titleText->release();
    if (_commentText)
        _commentText->release();
}

bool DialogBase::init()
{
    return PopupBase::init(kPriority, false);
}

void DialogBase::show() {}

void DialogBase::hide()
{
    engine::RefPtr<DialogBase> keep(this);
    removeFromParentAndCleanup(true);
}

bool DialogBase::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Ref* node)
{
    if (target != this)
        return false;
    if (memberName == "dialogBase")
        return LayoutBinding::member(node, memberName, _dialogBase, LAYOUT_SOURCE);
    if (memberName == "titleText")
        return LayoutBinding::member(node, memberName, _titleText, LAYOUT_SOURCE);
    if (memberName == "commentText")
        return LayoutBinding::member(node, memberName, _commentText, LAYOUT_SOURCE);
    return false;
}

engine::MenuItemCallback DialogBase::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlCallback DialogBase::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this)
        return {};
    if (selectorName == "onClose")
        return LayoutBinding::control(this, &DialogBase::onClose);
    if (selectorName == "onEnd")
        return LayoutBinding::control(this, &DialogBase::onEnd);
    if (selectorName == "onBegin")
        return LayoutBinding::control(this, &DialogBase::onBegin);
    return {};
}

engine::CallFuncCallback DialogBase::onResolveCallFuncSelector(engine::Ref*, const std::string&)
{
    return {};
}

void DialogBase::completedAnimationSequenceNamed(const std::string&) {}

void DialogBase::setAnimationManager(engine::AnimationManager* manager)
{
    if (manager == _animationManager)
        return;
    if (manager) {
        manager->retain();
        manager->setDelegate(this);
    }
    if (_animationManager) {
        if (_animationManager->getDelegate() == this)
            _animationManager->setDelegate(nullptr);
        _animationManager->release();
    }
    _animationManager = manager;
}

void DialogBase::onEnter()
{
    PopupBase::onEnter();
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
        CommFunc::setCascadeOpacity(_dialogBase);
    }
}

void DialogBase::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    if (!_dialogBase)
        return;
    _dialogBase->setVisible(true);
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
    engine::RefPtr<DialogBase> keep(this);
    Sounds::playSE("Sounds/button00.mp3");
    _handlerBegin.call("onBegin:: non _handler");
    hide();
}

} // namespace common
