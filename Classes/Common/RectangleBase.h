#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
}

namespace common {

// The idle timer of the rectangle ad: an invisible layer at the top of a screen's tree that
// sees every touch first and lets it through. Every 10 seconds it adds 10 to its idle count;
// once the count reaches the idle limit (placement "wall_1", see idleLimit) and ads are on, it
// stops counting and opens the rectangle-ad frame over the running scene, which starts the
// count again from 0 when it closes. A touch anywhere sets the count to 0. Main thread.
class RectangleBase : public engine::Layer {
public:
    static constexpr int kTickSeconds = 10;
    // The idle limit's range in seconds, and its value when the ad configuration gives none
    // or a value of 0 or less.
    static constexpr int kMinIdleLimit = 20;
    static constexpr int kMaxIdleLimit = 3600;
    static constexpr int kDefaultIdleLimit = 60;

    // Autoreleased, counting from 0; null on failure.
    static RectangleBase* create();
    ~RectangleBase() override;

    bool init() override;
    void onEnter() override;
    // Makes the touch listener (once) and starts the 10-second tick.
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Sets the count to 0 and lets the touch go on to whoever is below.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The 10-second tick (the argument is not used).
    void __updateAds(float elapsed);
    // Starts the 10-second tick again; the rectangle-ad frame calls it when it closes.
    void __startRectangleAds();
    // Count := 0.
    void __resetRectangleTime();
    // Count := 0 and the tick stops.
    void __stopRectangleAds();

    // "wall_1" in seconds, brought into kMinIdleLimit..kMaxIdleLimit; kDefaultIdleLimit
    // for a value of 0 or less.
    static int idleLimit();

    int getIdleCount() const { return _idleCount; }
    bool isCounting() const;

private:
    RectangleBase() = default;

    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    int _idleCount = 0;
};

} // namespace common
