#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "Common/PopupBase.h"

#include "engine/base/RefPtr.h"
#include "engine/events/Observers.h"

#include <array>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace common {
class GameManager;
}

namespace Dialog {

// The rewarded-video offer. In the conversation (screen 5) it offers to take back the last
// answer; elsewhere a full stamina refill, with the faces of characters the player has met
// on its small television. It asks the screen to play by posting "simMovieAdPlay" and shows
// its reward page on "simMovieAdClose"; it neither plays nor grants anything itself. Layout
// "ccbItems/VideoDialog.ccbi", node name "dialog"; buttons "onClose" and "onShowVideo",
// timeline callbacks "playMovie" and "callbackChangeChara". Main thread.
class VideoDialog : public common::PopupBase, public common::LayoutBacked<VideoDialog> {
public:
    static constexpr int kFaceSlots = 6;

    // Autoreleased, over the whole window, faces 1, 2, 3, 1, 2, 3; null on failure.
    static VideoDialog* create();

    bool init() override;
    static const Table& layoutTable();

    // Observes "simMovieAdClose", readies the frame and shows the offer page of the screen.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void __onClose(engine::Ref* sender, unsigned controlEvent);
    void __onShowVideo(engine::Ref* sender, unsigned controlEvent);
    // Timeline callbacks.
    void __playMovie(engine::Node* node);
    // The next face; past the sixth the last one stays.
    void __callbackChangeChara(engine::Node* node);
    // "simMovieAdClose": the music again and the reward page.
    void __movieAdClose(engine::Ref* sender);

    void setQuestionNo(int questionNo) { _questionNo = questionNo; }
    int getQuestionNo() const { return _questionNo; }
    int getFace(int slot) const { return _faces[static_cast<std::size_t>(slot)]; }
    int getFaceStep() const { return _faceStep; }
    engine::Sprite* getTv() const { return _dialogTv.get(); }
    engine::Sprite* getDialogBase() const { return _dialogBase.get(); }

private:
    VideoDialog() = default;

    void __pickFaces();
    void __showFace(int slot);

    common::GameManager* _gameManager = nullptr;
    engine::RefPtr<engine::Sprite> _dialogTv;
    std::array<int, kFaceSlots> _faces{1, 2, 3, 1, 2, 3};
    int _faceStep = 0;
    engine::RefPtr<engine::Sprite> _dialogBase;
    int _questionNo = 0;
    engine::Observers _observers{this};
};

using VideoDialogLoader = common::LayoutLoader<VideoDialog>;

} // namespace Dialog
