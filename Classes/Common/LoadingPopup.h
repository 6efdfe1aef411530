#pragma once

#include "Common/PopupBase.h"

#include "engine/events/Observers.h"

namespace engine {
class LayerColor;
}

namespace common {

// The black, half-transparent cover with a turning spinner that a screen shows while the
// message schedule catches up. It closes itself on the first "SimCloseLoading". Main thread.
class LoadingPopup : public PopupBase {
public:
    // The spinner's picture: a small square.
    static constexpr const char* kSpinnerImage = "ccbResources/loading_spinner.png";

    // Autoreleased; null on failure.
    static LoadingPopup* create();
    ~LoadingPopup() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The "SimCloseLoading" observer.
    void __closeLoading(engine::Ref* sender);

    engine::LayerColor* getOverlay() const { return _overlay; }

private:
    LoadingPopup() = default;

    // Owned (retained) from initialisation until it is attached, then held by the popup too.
    engine::LayerColor* _overlay = nullptr;
    engine::Observers _observers{this};
};

} // namespace common
