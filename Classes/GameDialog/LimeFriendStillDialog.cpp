/*
 * Runs a full-screen still viewer whose working state is settled when the entry transition ends:
 * the close button and the still are built there, the bar gets its resting place and taps begin to
 * count. From then on one flag tells where the bar is and another blocks taps while it slides. The
 * relation id selects the still entry, the share text and the share picture, so it has to be set
 * before the dialog goes on stage. The layout's buttons reach their handlers through the table of
 * names.
 */
#include "GameDialog/LimeFriendStillDialog.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/SimFunc.h"
#include "Common/Sounds.h"
#include "Common/Still/StillSprite.h"
#include "GameDialog/ShareText.h"
#include "PlatformBridges/AppShare.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Dialog {

namespace {
constexpr int kPriority = -400;
constexpr float kDesignHeight = 1136.0f;
constexpr const char* kShareTags = " \n\n #波尔梅卡 #洛温";
} // namespace

LimeFriendStillDialog* LimeFriendStillDialog::create()
{
    auto* dialog = new LimeFriendStillDialog;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool LimeFriendStillDialog::init()
{
    return PopupBase::init(kPriority, false);
}

const LimeFriendStillDialog::Table& LimeFriendStillDialog::layoutTable()
{
    // Built on the first call and shared by later ones; it holds member pointers, not objects, so
    // one table serves every instance.
    static const Table table = Table()
                                   .member("stillLayer", &LimeFriendStillDialog::_stillLayer)
                                   .member("stillBar", &LimeFriendStillDialog::_stillBar)
                                   .control("onChange", &LimeFriendStillDialog::__onChange)
                                   .control("onSNS", &LimeFriendStillDialog::__onSNS);
    return table;
}

void LimeFriendStillDialog::onEnter()
{
    PopupBase::onEnter();
}

void LimeFriendStillDialog::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    const engine::Size win = engine::Director::getInstance()->getWinSize();

    if (!_closeButton) {
        if (auto* button = engine::Button::create("pic_off.png", "", "", engine::Button::TextureResType::PLIST)) {
            // The distance down from the design top is halved on wide windows. With a header space
            // of 0, a 640 x 1136 window (ratio 0.56) puts the button at y 1096, and a 768 x 1024
            // one (0.75) at 1116.
            float d = common::CommFunc::getHeaderSpace() + 40.0f;
            if (win.width / win.height > 0.74f)
                d /= 2.0f;
            button->setOpacity(255);
            button->setName("stillCloseButton");
            button->setPosition(engine::Vec2(win.width - 50.0f, kDesignHeight - d));
            // The event type is not looked at, so the first touch event of whatever kind closes
            // the viewer.
            button->addTouchEventListener([this](engine::Ref*, engine::Button::TouchEventType) { __close(); });
            addChild(button);
            _closeButton = button;
        }
    }

    // Skipped when a still exists already, so entering the stage again does not stack a second one
    // on the layer.
    if (!_still && _stillLayer) {
        const engine::VariantMap art =
            engine::FileUtils::getInstance().getVariantMapFromFile("GameText/CharaIllustType.plist");
        engine::VariantMap entry;
        auto found = art.find(std::to_string(_relationId));
        if (found != art.end())
            entry = found->second.asVariantMap();
        else
            engine::log("LimeFriendStillDialog: no stills of character %d", _relationId);
        if (Still::StillSprite* still = Still::StillSprite::create(entry)) {
            // Anchored by its top-left corner, the still hangs downwards from the layer's origin.
            still->setAnchorPoint(engine::Vec2(0, 1));
            still->setPosition(engine::Vec2(0, 0));
            _stillLayer->addChild(still);
            _still = still;
        }
    }
    // The flag starts out true, which is what makes taps before this point do nothing.
    _isBarMoving = false;

    // The part of the design height that the window cannot show, at least 0: a 960 high window
    // gives 176, one of 1136 or more gives 0. The footer space is added below unless ads were
    // deleted, and the sum loses its fraction: 176 + 50.5 becomes 226.
    int h = static_cast<int>(std::max(0.0f, kDesignHeight - win.height));
    engine::log("//---- adsH:%d ----//", h);
    float rest = static_cast<float>(h);
    if (!common::DataManager::getInstance()->isAdDeleted())
        rest = std::trunc(rest + common::CommFunc::getFooterSpace());
    _barRest = engine::Vec2(0, rest);
    if (_stillBar)
        _stillBar->setPosition(_barRest);
}

void LimeFriendStillDialog::onExit()
{
    PopupBase::onExit();
}

void LimeFriendStillDialog::__close()
{
    // One close: a second event on the button while it goes does nothing.
    if (_closing)
        return;
    _closing = true;
    // Holds a reference until the function returns, as hide() may drop the last other one.
    engine::RefPtr<LimeFriendStillDialog> keep(this);
    common::Sounds::playSE("Sounds/cancell.mp3");
    hide();
}

void LimeFriendStillDialog::touchBegan(bool began)
{
    PopupBase::touchBegan(began);
    engine::log("LimeFriendStillDialog::touchBegan");
    if (_isBarMoving || !_stillBar)
        return;
    _isBarMoving = true;
    // Runs last in both sequences, so the next tap counts once the slide has ended.
    auto* done = engine::CallFunc::create([this] { _isBarMoving = false; });
    if (_isBarHidden) {
        if (_closeButton)
            _closeButton->setVisible(true);
        _isBarHidden = false;
        // Hiding leaves the bar 380 below its rest (-20 + 40 - 400), which for a rest of 176 is
        // -204. Setting -400 here gives the way back one fixed start whatever the rest is.
        _stillBar->setPositionY(kHiddenBarY);
        _stillBar->runAction(engine::Sequence::create(engine::MoveTo::create(0.25f, _barRest), done));
    } else {
        if (_closeButton)
            _closeButton->setVisible(false);
        _isBarHidden = true;
        _stillBar->runAction(engine::Sequence::create(engine::MoveBy::create(0.1f, engine::Vec2(0, -20)),
                                                      engine::MoveBy::create(0.1f, engine::Vec2(0, 40)),
                                                      engine::MoveBy::create(0.15f, engine::Vec2(0, kHiddenBarY)),
                                                      done));
    }
}

void LimeFriendStillDialog::__onChange(engine::Ref*, unsigned)
{
    if (_still)
        _still->viewNextStill();
}

std::string LimeFriendStillDialog::shareText(int target) const
{
    return ShareText::compose(common::SimFunc::getCharaSnsText(_relationId), target, kShareTags);
}

std::string LimeFriendStillDialog::shareImage() const
{
    char path[64];
    // The number is padded to two digits, so id 3 gives "Share/pic_stillSns03.jpg". Even the
    // longest int fits the buffer.
    std::snprintf(path, sizeof path, "Share/pic_stillSns%02d.jpg", _relationId);
    return path;
}

void LimeFriendStillDialog::__onSNS(engine::Ref* sender, unsigned)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node counts as tag 0 and is turned away by the range check.
    const int tag = node ? node->getTag() : 0;
    if (tag < 1 || tag > 3)
        return;
    // The text takes the tag as it is, the bridge takes it less one: tag 3 goes out as 2. Both
    // strings are temporaries, so their pointers hold just until this call returns.
    ext::AppShare::showShareStillDialog(shareText(tag).c_str(), tag - 1, shareImage().c_str());
}

} // namespace Dialog
