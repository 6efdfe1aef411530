/*
 * Runs the popup that ends a route, from its pop-in to either a plain close or a restart. The
 * opener sets the character and the form before attaching the dialog, since entering the stage
 * picks the timeline. Of the two buttons only one can take effect: __onEnd sets _closing,
 * __onBegin sets _isBegan, and both handlers give up when either flag is set. The restart is
 * spread over timed steps, with the loading popup requested before the data is touched.
 */
#include "GameDialog/BadDialog.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/Sounds.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/KeyValueStore.h"

namespace Dialog {

namespace {
constexpr int kPriority = -400;
constexpr float kPopInStartScale = 0.8f;
constexpr float kPopSeconds = 0.2f;
} // namespace

// A dialog whose init fails was never autoreleased, so it is deleted directly. On success the
// autorelease pool holds the reference, and the caller has to attach or retain the dialog to keep
// it.
BadDialog* BadDialog::create()
{
    auto* dialog = new BadDialog;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool BadDialog::init()
{
    return PopupBase::init(kPriority, false);
}

const BadDialog::Table& BadDialog::layoutTable()
{
    // Built on the first call and shared by later dialogs. The strings must match the names used
    // in the layout.
    static const Table table = Table()
                                   .member("dialogBase", &BadDialog::_dialogBase)
                                   .control("onEnd", &BadDialog::__onEnd)
                                   .control("onBegin", &BadDialog::__onBegin);
    return table;
}

void BadDialog::onEnter()
{
    PopupBase::onEnter();
    runTimeline(_isBadEnd ? "Default Timeline" : "HappyEndTimeline");
    if (_dialogBase) {
        _dialogBase->setScale(kPopInStartScale);
        _dialogBase->setVisible(false);
        // Lets the fades of the frame carry its children along.
        common::CommFunc::setCascadeOpacity(_dialogBase.get());
    }
}

void BadDialog::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    if (!_dialogBase)
        return;
    _dialogBase->setVisible(true);
    _dialogBase->runAction(engine::Spawn::create(engine::ScaleTo::create(kPopSeconds, 1.0f),
                                                 engine::FadeTo::create(kPopSeconds, 255)));
}

void BadDialog::__onEnd(engine::Ref*, unsigned)
{
    // Only one close: a second press while the frame shrinks would hide twice.
    if (_isBegan || _closing)
        return;
    _closing = true;
    common::Sounds::playSE("Sounds/cancell.mp3");
    // Without a frame there is nothing to animate, so the dialog hides at once.
    if (!_dialogBase) {
        hide();
        return;
    }
    // The frame's action goes with the dialog, so it never outlives it.
    _dialogBase->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kPopSeconds, kPopInStartScale),
                              engine::FadeTo::create(kPopSeconds, 0)),
        engine::CallFunc::create([this] {
            // Hiding may drop the last reference to the dialog while this callback still runs; the
            // local one keeps it alive until the return.
            engine::RefPtr<BadDialog> keep(this);
            hide();
        })));
}

void BadDialog::__onBegin(engine::Ref*, unsigned)
{
    if (_isBegan || _closing)
        return;
    _isBegan = true;
    engine::NotificationCenter::getInstance().postNotification("SimShowLoading");
    // Counted from the press, the reset comes at 0.1 s and the finish at 0.2 s. The actions run on
    // the dialog itself, so the captured pointer is valid whenever they fire.
    runAction(engine::Sequence::create(engine::DelayTime::create(kStepSeconds),
                                       engine::CallFunc::create([this] { __restartRoute(); }),
                                       engine::DelayTime::create(kStepSeconds),
                                       engine::CallFunc::create([this] { __finish(); })));
}

void BadDialog::__restartRoute()
{
    engine::log("BadDialog: the route of character %d starts again", _relationId);
    {
        // The reset and its count: both stored or neither, whenever the game stops.
        engine::KeyValueStore::Batch batch;
        common::DataManager::getInstance()->resetCharaData(_relationId);
        common::DataManager::getInstance()->setTotalRestartGame();
    }
    common::GameManager::getInstance()->setCharaLimeDate(_relationId);
    // This node only carries the arguments of the notification: for character 3 its tag is 3. If
    // it cannot be made, no conversation is requested, but __finish still closes the loading
    // popup.
    engine::RefPtr<engine::Node> node(engine::Node::create());
    if (!node)
        return;
    node->setTag(_relationId);
    node->setName("SlideIn");
    engine::NotificationCenter::getInstance().postNotification("SimViewTalkDetail", node.get());
}

void BadDialog::__finish()
{
    // Observers or hide may release the dialog, so it is held until this method returns.
    engine::RefPtr<BadDialog> keep(this);
    engine::NotificationCenter::getInstance().postNotification("SimCloseLoading");
    hide();
}

} // namespace Dialog
