/*
 * Fills a card from one character's record and handles its buttons. The record has to be set
 * before the card enters the stage, because onEnter derives the relation id, the sheet and the
 * pictures from it, and the button handlers then work from that id. _closing and _isBegan keep the
 * close and the restart apart: once either has begun, neither can start again. The restart does
 * its work within one call, so its order of steps matters to whoever observes the notifications.
 */
#include "GameDialog/CharaDetailDialog.h"
#include "GameDialog/LimeFriendStillDialog.h"
#include "GameDialog/LimeFriendStillDialogCreator.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/SimFunc.h"
#include "Common/SpriteSheetUse.h"
#include "GameDialog/DialogFrame.h"
#include "GameDialog/ShareText.h"
#include "PlatformBridges/AppShare.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/storage/KeyValueStore.h"

#include <cstdio>

namespace Dialog {

namespace {

constexpr int kPriority = -400;
constexpr const char* kShareTags = " \n\n #ポルメリカ #ナミロ";

// A record without the key gives an empty string instead of an error, so sharing still works on an
// incomplete record.
std::string stringOf(const engine::VariantMap& record, const char* key)
{
    auto found = record.find(key);
    return found == record.end() ? std::string() : found->second.asString();
}

} // namespace

CharaDetailDialog* CharaDetailDialog::create()
{
    auto* card = new CharaDetailDialog;
    if (!card->init()) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool CharaDetailDialog::init()
{
    if (!PopupBase::init(kPriority, false))
        return false;
    // Kept for the restart, which uses the pointer without checking it.
    _gameManager = common::GameManager::getInstance();
    return true;
}

CharaDetailDialog::~CharaDetailDialog()
{
    // The name is filled in only after a successful acquire, so a card that never got its sheet
    // does not give up a use that belongs to another card.
    if (!_heldSheet.empty())
        common::SpriteSheetUse::release(_heldSheet);
}

const CharaDetailDialog::Table& CharaDetailDialog::layoutTable()
{
    using C = CharaDetailDialog;
    static const Table table = Table()
                                   .member("dialogBase", &C::_dialogBase)
                                   .member("charaName", &C::_charaName)
                                   .member("charaImage", &C::_charaImage)
                                   .member("charaProf", &C::_charaProf)
                                   .member("onResetBtn", &C::_resetBtn)
                                   .member("onStillBtn", &C::_stillBtn)
                                   .control("onClose", &C::__onClose)
                                   .control("onEnd", &C::__onEnd)
                                   .control("onBegin", &C::__onBegin)
                                   .control("onReset", &C::__onReset)
                                   .control("onSNS", &C::__onSNS)
                                   .control("onStill", &C::__onStill);
    return table;
}

void CharaDetailDialog::onEnter()
{
    PopupBase::onEnter();
    // Until this line has run, getRelationId returns 0.
    _relationId = common::SimFunc::getRelationID(_charaData);
    _profPlist = common::SimFunc::getCharaProfPlist(_charaData);
    // One use per card, however often it enters the stage.
    if (_heldSheet.empty() && common::SpriteSheetUse::acquire(_profPlist))
        _heldSheet = _profPlist;
    common::CommFunc::changeImage(_charaName.get(), common::SimFunc::getCharaProfNameImage(_charaData), true);
    _profImage = common::SimFunc::getCharaProfImage(_charaData);
    common::CommFunc::changeImage(_charaImage.get(), _profImage, true);
    common::CommFunc::changeImage(_charaProf.get(), common::SimFunc::getCharaProfText(_charaData), true);

    if (_stillBtn) {
        if (common::DataManager::getInstance()->getHappyEndFirstClear(_relationId)) {
            _stillBtn->setEnabled(true);
            const std::string picture = common::SimFunc::getCharaStillBtn(_charaData);
            // Each state gets a sprite of its own, as one node cannot serve several states at
            // once. When the frame is not found, that state keeps the background it had.
            for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGHLIGHTED,
                               engine::Control::State::DISABLED}) {
                if (auto* background = engine::Scale9Sprite::createWithSpriteFrameName(picture))
                    _stillBtn->setBackgroundSpriteForState(background, state);
            }
        } else {
            _stillBtn->setEnabled(false);
        }
    }
    if (_resetBtn)
        _resetBtn->setVisible(true);
    DialogFrame::prepare(_dialogBase.get());
}

void CharaDetailDialog::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    DialogFrame::popIn(_dialogBase.get());
}

void CharaDetailDialog::onExit()
{
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    PopupBase::onExit();
}

void CharaDetailDialog::__onClose(engine::Ref*, unsigned)
{
    // One close: a second press while the frame shrinks would hide twice.
    if (_closing || _isBegan)
        return;
    _closing = true;
    DialogFrame::animatedClose(this, _dialogBase.get());
}

void CharaDetailDialog::__onReset(engine::Ref*, unsigned)
{
    // Only the timeline changes here; the route stays as it is until __onBegin.
    runTimeline("ConfirmationTimeline");
}

void CharaDetailDialog::__onEnd(engine::Ref*, unsigned)
{
    if (!_isBegan)
        runTimeline("Default Timeline");
}

void CharaDetailDialog::__onBegin(engine::Ref*, unsigned)
{
    // Checking _closing as well prevents a restart while the frame is still shrinking.
    if (_isBegan || _closing)
        return;
    _isBegan = true;
    // Observers of the notifications below, or hide, may release the card; this reference keeps
    // its members usable to the end of the method.
    engine::RefPtr<CharaDetailDialog> keep(this);
    auto& center = engine::NotificationCenter::getInstance();
    center.postNotification("SimShowLoading");
    engine::log("CharaDetailDialog: the route of character %d starts again", _relationId);
    {
        // The reset and its count: both stored or neither, whenever the game stops.
        engine::KeyValueStore::Batch batch;
        common::DataManager::getInstance()->resetCharaData(_relationId);
        common::DataManager::getInstance()->setTotalRestartGame();
    }
    // The manager is updated before SimViewTalkDetail is posted, so an observer that reads it
    // finds the new character already in place.
    _gameManager->setNowViewType(5);
    _gameManager->setViewRelationId(_relationId);
    _gameManager->setCharaLimeDate(_relationId);
    engine::RefPtr<engine::Node> node(engine::Node::create());
    // Without a node the conversation is not requested, yet the loading popup still closes and the
    // card still hides.
    if (node) {
        node->setTag(_relationId);
        node->setName("SlideIn");
        center.postNotification("SimViewTalkDetail", node.get());
    }
    center.postNotification("SimCloseLoading");
    hide();
}

std::string CharaDetailDialog::shareText(int target) const
{
    // The group mode decides which text of the record is shared; the footer and the tags are
    // handled the same way for both.
    const char* key = _groupMode ? "CharaGroupSnsText" : "CharaSnsText";
    return ShareText::compose(stringOf(_charaData, key), target, kShareTags);
}

std::string CharaDetailDialog::shareImage() const
{
    // Relation 3 gives "Share/pic_sns_chara03.png". Even the longest int, 11 characters, makes 34
    // characters and a terminator, well within the 64 bytes.
    char path[64];
    std::snprintf(path, sizeof path, "Share/pic_sns_chara%02d.png", _relationId);
    return path;
}

void CharaDetailDialog::__onSNS(engine::Ref* sender, unsigned)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node counts as tag 0 and is turned away with the other tags outside 1
    // to 3.
    const int tag = node ? node->getTag() : 0;
    if (tag < 1 || tag > 3)
        return;
    // The share call counts targets from 0 while shareText takes the tag itself: tag 2 composes
    // the text for 2 and passes 1. Both strings are temporaries that live until this call returns,
    // so their pointers are good for that long.
    ext::AppShare::showShareCharaDialog(shareText(tag).c_str(), tag - 1, shareImage().c_str());
}

void CharaDetailDialog::__onStill(engine::Ref*, unsigned)
{
    LimeFriendStillDialog* viewer = LimeFriendStillDialogCreator::createLayer(_relationId);
    if (!viewer)
        return;
    // Over the whole window, its top-left corner on the window's, wherever the card stands.
    viewer->setIgnoreAnchorPointForPosition(false);
    viewer->setAnchorPoint(engine::Vec2(0, 1));
    // The position is in the card's own space. With an unscaled card whose origin is at (0, -100)
    // and a window 1136 high, the viewer goes to (0, 1236).
    viewer->setPosition(convertToNodeSpace(engine::Vec2(0, engine::Director::getInstance()->getWinSize().height)));
    addChild(viewer);
}

} // namespace Dialog
