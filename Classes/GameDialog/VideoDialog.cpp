/*
 * Offers a video and waits for other code to play it, linked to it only by notifications. onEnter
 * picks the page by the screen type; the button or the timeline callback then requests the video
 * and shows the waiting page, and the closing notification brings the reward page. Outside the
 * conversation, faces are drawn once per entry and the timeline steps through them with _faceStep.
 * The question number must be set before the button is pressed, because __onShowVideo compares it.
 */
#include "GameDialog/VideoDialog.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/SimFunc.h"
#include "Common/Sounds.h"
#include "GameDialog/DialogFrame.h"
#include "PlatformBridges/GoogleAnalytics.h"

#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Dialog {

namespace {
constexpr int kPriority = -400;
constexpr int kConversationView = 5;
} // namespace

VideoDialog* VideoDialog::create()
{
    auto* dialog = new VideoDialog;
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool VideoDialog::init()
{
    if (!PopupBase::init(kPriority, true))
        return false;
    _gameManager = common::GameManager::getInstance();
    return true;
}

const VideoDialog::Table& VideoDialog::layoutTable()
{
    static const Table table = Table()
                                   .member("dialogBase", &VideoDialog::_dialogBase)
                                   .member("dialogTv", &VideoDialog::_dialogTv)
                                   .control("onClose", &VideoDialog::__onClose)
                                   .control("onShowVideo", &VideoDialog::__onShowVideo)
                                   .callFunc("playMovie", &VideoDialog::__playMovie)
                                   .callFunc("callbackChangeChara", &VideoDialog::__callbackChangeChara);
    return table;
}

void VideoDialog::onEnter()
{
    PopupBase::onEnter();
    // The callback captures this, so onExit has to clear the observers again.
    _observers.observe("simMovieAdClose", [this](engine::Ref* sender) { __movieAdClose(sender); });
    DialogFrame::prepare(_dialogBase.get());
    if (_gameManager->getNowViewType() == kConversationView) {
        Ext::GoogleAnalytics::trackEvent("Video", "Open", "RewindTimeline", 0);
        runTimeline("RewindTimeline");
        return;
    }
    Ext::GoogleAnalytics::trackEvent("Video", "Open", "PhysicalTimeline", 0);
    runTimeline("PhysicalTimeline");
    __pickFaces();
    _faceStep = 0;
    __showFace(0);
    // Slot 0 is already on show, so the first timeline callback has to continue with slot 1.
    _faceStep = 1;
}

// Draws each slot independently, so a face can appear more than once. With no open character the
// slots keep their former values, at first 1, 2, 3, 1, 2, 3.
void VideoDialog::__pickFaces()
{
    std::vector<int> open;
    auto* data = common::DataManager::getInstance();
    for (const auto& entry : common::SimFunc::getCharacterList()) {
        const int id = std::atoi(entry.first.c_str());
        if (data->getOpenChara(id))
            open.push_back(id);
    }
    if (open.empty())
        return;
    for (int& face : _faces) {
        // lrand48 gives 0 to 2^31 - 1, so u is at least 0 and below 1. With 3 open characters and
        // u = 0.5 the product is 1.5 and the index 1; the check below keeps the index inside the
        // list.
        const double u = static_cast<double>(engine::Random::lrand48()) / 2147483648.0;
        std::size_t index = static_cast<std::size_t>(static_cast<double>(open.size()) * u);
        if (index >= open.size())
            index = open.size() - 1;
        face = open[index];
    }
}

void VideoDialog::__showFace(int slot)
{
    if (!_dialogTv || slot < 0 || slot >= kFaceSlots)
        return;
    char name[32];
    std::snprintf(name, sizeof name, "dialog_tv%d.png", _faces[static_cast<std::size_t>(slot)]);
    common::CommFunc::changeImage(_dialogTv.get(), name, true);
}

void VideoDialog::onEnterTransitionDidFinish()
{
    PopupBase::onEnterTransitionDidFinish();
    DialogFrame::popIn(_dialogBase.get());
}

void VideoDialog::onExit()
{
    // Stops the notifications before the base class takes the dialog off the scene.
    _observers.clear();
    PopupBase::onExit();
}

// Steps 1 to 5 show their own slot. After that _faceStep rests at 6 and slot 5 is shown again at
// each call.
void VideoDialog::__callbackChangeChara(engine::Node*)
{
    const int slot = _faceStep < kFaceSlots ? _faceStep : kFaceSlots - 1;
    __showFace(slot);
    if (_faceStep < kFaceSlots)
        ++_faceStep;
}

void VideoDialog::__onShowVideo(engine::Ref* sender, unsigned)
{
    if (_gameManager->getNowViewType() == kConversationView) {
        const int relation = _gameManager->getViewRelationId();
        // The offer holds for one question only. If the conversation has moved on since, the error
        // page shows and no video is requested.
        if (common::DataManager::getInstance()->getCharaQuestionNo(relation) != _questionNo) {
            runTimeline("ErrorRewindTimeline");
            return;
        }
    }
    // Blocks a second press, which would request another video.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender))
        button->setEnabled(false);
    common::Sounds::playSE("Sounds/button00.mp3");
    runTimeline("WaitTimeline");
    // Comes last: should the answer arrive during this call, the reward page must not be replaced
    // by the waiting page.
    engine::NotificationCenter::getInstance().postNotification("simMovieAdPlay");
}

// The timeline's own way to the same request, with no button to disable.
void VideoDialog::__playMovie(engine::Node*)
{
    common::Sounds::playSE("Sounds/button00.mp3");
    runTimeline("WaitTimeline");
    engine::NotificationCenter::getInstance().postNotification("simMovieAdPlay");
}

void VideoDialog::__movieAdClose(engine::Ref*)
{
    common::Sounds::playBgm();
    runTimeline("PresentTimeline");
}

void VideoDialog::__onClose(engine::Ref*, unsigned)
{
    DialogFrame::plainClose(this);
}

} // namespace Dialog
