#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>

namespace engine {

// How the design resolution maps onto the frame (the window), by the engine's numbering.
enum class ResolutionPolicy { EXACT_FIT = 0, NO_BORDER = 1, SHOW_ALL = 2, FIXED_HEIGHT = 3, FIXED_WIDTH = 4 };

// The view the game draws into: its frame size in pixels and the design resolution mapped onto
// it. The host sets the frame size from its window (or its offscreen surface). Main thread.
class GLView : public Ref {
public:
    // Autoreleased view named `name` with a frame of 640 x 1136 until the host sets one.
    static GLView* create(const std::string& name);
    static GLView* createWithRect(const std::string& name, const Rect& rect);

    const std::string& getViewName() const { return _name; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }

    // FIXED_WIDTH keeps the design width and takes the height from the frame's aspect;
    // FIXED_HEIGHT the other way; SHOW_ALL letterboxes; NO_BORDER crops; EXACT_FIT stretches.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design resolution as adjusted by the policy (the frame size before one is set).
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    bool hasDesignResolution() const { return _hasDesign; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Frame pixels per design point.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // The part of the frame the design fills (pixels, origin top-left).
    Rect getViewPortRect() const { return _viewPort; }

    // A frame point (pixels, origin top-left, y down) as a design point (origin bottom-left).
    Vec2 convertFramePointToDesign(const Vec2& framePoint) const;

private:
    GLView() = default;
    void update();

    std::string _name;
    Size _frameSize{640, 1136};
    Size _requestedDesign;
    Size _designSize{640, 1136};
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    bool _hasDesign = false;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    Rect _viewPort{0, 0, 640, 1136};
};

} // namespace engine
