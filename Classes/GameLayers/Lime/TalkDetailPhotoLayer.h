#pragma once

#include "Common/PopupBase.h"

#include "engine/ui/Button.h"

namespace engine {
class LayerColor;
class ScrollView;
class Sprite;
} // namespace engine

namespace Lime {

// A chat photo full screen: the picture "ccbResources/Menu/Lime/Photo/pic_%d.jpg" fitted to
// the window's width on black, panned and zoomed from 1 to 2 times in a scroll view, and a
// close button ("pic_off.png", a frame of the loaded sheets) in the top-right corner. A
// modal popup: it swallows every touch outside its own controls. It opens by growing and
// fading in over 0.2 s and closes the same way backwards, then hides (close handler, removal
// from its parent). A photo whose file cannot be read leaves the black page and the button
// (one log line). Main thread.
class TalkDetailPhotoLayer : public common::PopupBase {
public:
    static constexpr float kOpenCloseSeconds = 0.2f;

    // Autoreleased; null when it cannot be initialised.
    static TalkDetailPhotoLayer* create(int photoNo);

    ~TalkDetailPhotoLayer() override;

    using common::PopupBase::init;
    bool init(int photoNo);
    // The page starts transparent and at scale 0.
    void onEnter() override;
    // The open handler, then the page grows and fades in.
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The close button: on the touch's end the page shrinks and fades out, then the viewer
    // hides. Touches while it closes change nothing.
    void __hide(engine::Ref* sender, engine::Button::TouchEventType type);

    // The page everything stands on, and its parts (null when absent).
    engine::LayerColor* getRoot() const { return _root; }
    engine::ScrollView* getScrollView() const { return _scrollView; }
    engine::Sprite* getPhoto() const { return _photo; }
    engine::Button* getCloseButton() const { return _closeButton; }
    bool isClosing() const { return _closing; }

protected:
    TalkDetailPhotoLayer() = default;

private:
    engine::LayerColor* _root = nullptr;
    engine::ScrollView* _scrollView = nullptr;
    engine::Sprite* _photo = nullptr;
    engine::Button* _closeButton = nullptr;
    bool _closing = false;
};

} // namespace Lime
