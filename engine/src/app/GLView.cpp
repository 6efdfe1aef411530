/*
 * Maps between a window's frame and the design resolution. Setting either size reruns update(),
 * which derives the scales, design size and viewport together; the getters and the point
 * conversion read those results. Without a design size, or with an empty frame, the scale is 1.
 */
#include "engine/app/GLView.h"

#include <algorithm>

namespace engine {

GLView* GLView::create(const std::string& name)
{
    auto* view = new GLView;
    view->_name = name;
    view->autorelease();
    return view;
}

GLView* GLView::createWithRect(const std::string& name, const Rect& rect)
{
    GLView* view = create(name);
    view->setFrameSize(rect.size.width, rect.size.height);
    return view;
}

void GLView::setFrameSize(float width, float height)
{
    _frameSize = Size(width, height);
    update();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    // Such a size is ignored and the previous one kept, because update() divides by it.
    if (width <= 0 || height <= 0)
        return;
    _requestedDesign = Size(width, height);
    _policy = policy;
    _hasDesign = true;
    update();
}

void GLView::update()
{
    if (!_hasDesign || _frameSize.width <= 0 || _frameSize.height <= 0) {
        _designSize = _frameSize;
        _scaleX = _scaleY = 1.0f;
        _viewPort = Rect(0, 0, _frameSize.width, _frameSize.height);
        return;
    }
    float sx = _frameSize.width / _requestedDesign.width;
    float sy = _frameSize.height / _requestedDesign.height;
    _designSize = _requestedDesign;
    switch (_policy) {
    // For a 1000 x 500 frame and a 500 x 500 design, NO_BORDER takes scale 2 and a viewport 1000
    // high starting at y = -250, while SHOW_ALL takes scale 1 and centres 500 x 500 at x = 250.
    case ResolutionPolicy::NO_BORDER: sx = sy = std::max(sx, sy); break;
    case ResolutionPolicy::SHOW_ALL: sx = sy = std::min(sx, sy); break;
    case ResolutionPolicy::FIXED_WIDTH:
        sy = sx;
        // The height is stretched or cut to fill the frame: 1000 x 500 with a requested width of
        // 500 gives scale 2 and height 250.
        _designSize.height = _frameSize.height / sx;
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        sx = sy;
        _designSize.width = _frameSize.width / sy;
        break;
    case ResolutionPolicy::EXACT_FIT: break;
    }
    _scaleX = sx;
    _scaleY = sy;
    const float w = _designSize.width * sx;
    const float h = _designSize.height * sy;
    _viewPort = Rect((_frameSize.width - w) / 2, (_frameSize.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const
{
    if (_policy == ResolutionPolicy::NO_BORDER && _hasDesign)
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    return _designSize;
}

Vec2 GLView::getVisibleOrigin() const
{
    if (_policy == ResolutionPolicy::NO_BORDER && _hasDesign) {
        const Size visible = getVisibleSize();
        // The cropped margin in design units: a 500 x 500 design showing 500 x 250 gives (0, 125).
        return Vec2((_designSize.width - visible.width) / 2, (_designSize.height - visible.height) / 2);
    }
    return Vec2::ZERO;
}

Vec2 GLView::convertFramePointToDesign(const Vec2& p) const
{
    const float x = (p.x - _viewPort.origin.x) / _scaleX;
    const float yDown = (p.y - _viewPort.origin.y) / _scaleY;
    // Frame points count down from the top, design points up from the bottom.
    return Vec2(x, _designSize.height - yDown);
}

} // namespace engine
