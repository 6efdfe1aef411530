#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class ScrollView;
}

namespace Lime {

class LimeMyPageLayerCcb;

// The player's-page tab of the messenger (view 4): a scroll view holding the page read from
// "ccbItems/LimeMyPage.ccbi" (LimeMyPageLayerCcb). The page is made when the layer enters the
// stage (once per messenger scene: the tab bar only hides and shows it). The messenger places
// the layer (window-sized) with its top-left corner at its container's origin; the scroll view
// takes the top of it. Main thread.
class LimeMyPageLayer : public engine::Layer {
public:
    static constexpr float kChromeHeight = 171.0f;

    // Autoreleased; null on failure.
    static LimeMyPageLayer* create();

    void onEnter() override;
    void onExit() override;

    engine::ScrollView* getScrollView() const { return _scrollView.get(); }
    LimeMyPageLayerCcb* getPage() const { return _page.get(); }

protected:
    LimeMyPageLayer() = default;

private:
    engine::RefPtr<engine::ScrollView> _scrollView;
    engine::RefPtr<LimeMyPageLayerCcb> _page;
};

} // namespace Lime
