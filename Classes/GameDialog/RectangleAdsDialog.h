#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "Common/PopupBase.h"
#include "Common/VoidCallBackHandler.h"

#include "engine/base/RefPtr.h"

namespace engine {
class EventListenerCustom;
class Sprite;
} // namespace engine

namespace Dialog {

// The modal frame of the rectangle ad, opened by the idle timer (common::RectangleBase) over
// the running scene. While it is on stage the ad module's rectangle view is shown and the
// frame sprite is hidden; a tap on the ad (the module's view event, code 3) or the close
// button hides it. When it leaves the stage it hides the ad view again and calls its close
// handler. Layout "ccbItems/AdsRectangle.ccbi", node name "ads". Main thread.
class RectangleAdsDialog : public common::PopupBase, public common::LayoutBacked<RectangleAdsDialog> {
public:
    // Autoreleased, over the whole window with its bottom-left corner at its position; null
    // on failure.
    static RectangleAdsDialog* create();
    ~RectangleAdsDialog() override;

    bool init() override;
    static const Table& layoutTable();

    // The handler called whenever the frame leaves the stage. The target is held while the
    // frame keeps the handler, so it is still there when the frame goes with its scene.
    template <typename T>
    void setCallBackHandler(T* target, void (T::*function)())
    {
        _handler = VoidCallBackHandler(target, function);
        _handlerTarget = engine::RefPtr<engine::Ref>(target);
    }

    // Adds the frame to the running scene at z-order 10000, named "RectangleAdsDialog".
    // Nothing without a running scene (one log line).
    void showRectangle();

    // Shows the ad view, hides the frame sprite and listens for the ad module's view events.
    void onEnter() override;
    // Hides the ad view, stops listening, calls the close handler, then the popup's exit.
    void onExit() override;

    // Close button: the cancel sound, then hide().
    void onClose(engine::Ref* sender, unsigned controlEvent);
    // One view event of the ad module; code 3 (the player tapped the ad) hides the frame.
    void onAdViewEvent(int code);

    engine::Sprite* getFrame() const { return _frame.get(); }

    static constexpr int kZOrder = 10000;
    static constexpr const char* kName = "RectangleAdsDialog";

private:
    RectangleAdsDialog() = default;

    engine::RefPtr<engine::Sprite> _frame;
    VoidCallBackHandler _handler;
    engine::RefPtr<engine::Ref> _handlerTarget;
    engine::RefPtr<engine::EventListenerCustom> _adListener;
};

using RectangleAdsDialogLoader = common::LayoutLoader<RectangleAdsDialog>;

} // namespace Dialog
