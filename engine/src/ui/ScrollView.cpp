/*
 * Scrolls and zooms an inner container node inside a clipped view; children added to the view go
 * into that container. Touches arrive from the view's own listener or through interceptTouch, and
 * both lead to beginTouch, moveTouch and endTouch, where one finger drags and two pinch. On
 * release, update carries the movement on, either as a timed glide in _glide or as free scrolling
 * with _velocity. Offsets are the container's position: zero shows the bottom left of the content,
 * and the minimum, zero or negative, shows the far edges. Position changes go through applyOffset,
 * which tells the delegate.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollViewDelegate.h"
#include "engine/ui/TouchHandlers.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

constexpr double SAMPLE_WINDOW = 0.1;   // seconds of moves that make the release speed
constexpr double MIN_SPAN = 1.0 / 60.0; // shortest time a release speed is measured over
constexpr float MAX_SPEED = 6000.0f;    // design points per second
// Free scrolling ends below this speed, and a release slower than this starts none.
constexpr float STOP_SPEED = 10.0f;
constexpr float DECELERATION = 4.0f;          // per second, inside the range
// Braking is stronger past the edge: at 60 frames a second about 61% of the speed is left after a
// frame, against about 94% inside the range.
constexpr float OUT_OF_RANGE_DECELERATION = 30.0f;
// Lets a glide finish when the summed frame times fall just short of its duration.
constexpr double EPSILON = 1e-5;

float clampf(float v, float lo, float hi)
{
    return std::max(lo, std::min(hi, v));
}

} // namespace

ScrollView::ScrollView()
{
    _anchorPoint = Vec2::ANCHOR_BOTTOM_LEFT;
}

ScrollView::~ScrollView()
{
    TouchHandlers::detach(this, _listener);
}

ScrollView* ScrollView::create()
{
    return create(Size::ZERO, nullptr);
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container)
{
    auto* view = new ScrollView;
    if (!view->initWithViewSize(viewSize, container)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::init()
{
    return initWithViewSize(Size::ZERO, nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (!Node::init())
        return false;
    // A repeated init drops the earlier container, so the view has one at a time.
    if (_container) {
        Node::removeChild(_container, true);
        _container = nullptr;
    }
    Node* inner = container ? container : Node::create();
    if (!inner)
        return false;
    // Offsets are container positions, so they describe the content's bottom left corner only with
    // this anchor setting.
    inner->setIgnoreAnchorPointForPosition(false);
    inner->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    inner->setPosition(Vec2::ZERO);
    // Added while _container is unset, so that the add reaches this node itself.
    Node::addChild(inner);
    _container = inner;
    setClippingToBounds(true);
    // Runs after _container is set, so that the container is stretched to the view and scrolled to
    // the top.
    setContentSize(viewSize);
    return true;
}

void ScrollView::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    relayoutContainer();
}

// Makes the container at least as large as the view and moves it to the top left of the content.
// With a view 300 high, content 800 high and scale 1, the offset becomes (0, -500).
void ScrollView::relayoutContainer()
{
    if (!_container)
        return;
    const Size& view = getContentSize();
    const Size& inner = _container->getContentSize();
    _container->setContentSize(Size(std::max(inner.width, view.width), std::max(inner.height, view.height)));
    const float scale = _container->getScaleY();
    applyOffset(Vec2(0.0f, view.height - _container->getContentSize().height * scale));
}

void ScrollView::setInnerContainerSize(const Size& size)
{
    if (!_container)
        return;
    // A glide under way was aimed at a target in the old range.
    stopAutoScroll();
    const Size& view = getContentSize();
    // Starts from the requested size, so the container can shrink here, down to the view size;
    // relayoutContainer by itself can only enlarge it.
    _container->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    relayoutContainer();
}

const Size& ScrollView::getInnerContainerSize() const
{
    // Needs an initialised view, because the container is read directly. The position and child
    // getters rely on the same.
    return _container->getContentSize();
}

const Vec2& ScrollView::getInnerContainerPosition() const
{
    return _container->getPosition();
}

const Vec2& ScrollView::getContentOffset() const
{
    return _container->getPosition();
}

Vec2 ScrollView::getMinContainerOffset() const
{
    const Size& view = getContentSize();
    const Size& inner = _container->getContentSize();
    // A view 200 wide over content 500 wide at scale 1 gives -300. Content smaller than the view
    // gives 0, which leaves that axis a single allowed position.
    return Vec2(std::min(0.0f, view.width - inner.width * _container->getScaleX()),
                std::min(0.0f, view.height - inner.height * _container->getScaleY()));
}

Vec2 ScrollView::getMaxContainerOffset() const
{
    return Vec2::ZERO;
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const
{
    const Vec2 lo = getMinContainerOffset();
    return Vec2(clampf(offset.x, lo.x, 0.0f), clampf(offset.y, lo.y, 0.0f));
}

Vec2 ScrollView::clampOffset(const Vec2& offset, float scale) const
{
    const Size& view = getContentSize();
    const Size& inner = _container->getContentSize();
    const Vec2 lo(std::min(0.0f, view.width - inner.width * scale), std::min(0.0f, view.height - inner.height * scale));
    return Vec2(clampf(offset.x, lo.x, 0.0f), clampf(offset.y, lo.y, 0.0f));
}

bool ScrollView::isOutOfRange() const
{
    return !(clampOffset(getContentOffset()) == getContentOffset());
}

// Drops the part of a movement that the scroll direction does not allow.
Vec2 ScrollView::allowedDelta(const Vec2& delta) const
{
    switch (_direction) {
    case Direction::NONE:
        return Vec2::ZERO;
    case Direction::VERTICAL:
        return Vec2(0.0f, delta.y);
    case Direction::HORIZONTAL:
        return Vec2(delta.x, 0.0f);
    case Direction::BOTH:
        break;
    }
    return delta;
}

void ScrollView::applyOffset(const Vec2& offset)
{
    // An unchanged offset sends no scroll event.
    if (_container->getPosition() == offset)
        return;
    _container->setPosition(offset);
    if (_delegate) {
        // Holds the view while the delegate runs, as the delegate may release it.
        RefPtr<ScrollView> keep(this);
        _delegate->scrollViewDidScroll(this);
    }
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated)
{
    stopAutoScroll();
    // An animated move ends inside the range. An immediate one may go beyond it when bouncing is
    // enabled, and is clamped otherwise.
    if (animated)
        startGlide(clampOffset(offset), BOUNCE_BACK_SECONDS, true);
    else
        applyOffset(_bounceEnabled ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds, bool attenuated)
{
    stopAutoScroll();
    // A duration of zero or less jumps at once, so update never divides by it.
    if (seconds <= 0.0f)
        applyOffset(clampOffset(offset));
    else
        startGlide(clampOffset(offset), seconds, attenuated);
}

// Replaces whatever movement was running. The start is the present offset, so a glide begun
// halfway through another goes on from there without a jump.
void ScrollView::startGlide(const Vec2& to, float seconds, bool attenuated)
{
    _gliding = false;
    _velocity = Vec2::ZERO;
    _glide = Glide{};
    _glide.active = true;
    _glide.from = getContentOffset();
    _glide.to = to;
    _glide.duration = seconds;
    _glide.attenuated = attenuated;
}

void ScrollView::stopAutoScroll()
{
    _glide.active = false;
    _gliding = false;
    _velocity = Vec2::ZERO;
}

bool ScrollView::isAutoScrolling() const
{
    return _glide.active || _gliding;
}

void ScrollView::jumpToBottom()
{
    stopAutoScroll();
    // The y axis points up, so offset 0 shows the bottom of the content and the minimum offset
    // shows its top.
    applyOffset(clampOffset(Vec2(getContentOffset().x, 0.0f)));
}

void ScrollView::jumpToTop()
{
    stopAutoScroll();
    applyOffset(clampOffset(Vec2(getContentOffset().x, getMinContainerOffset().y)));
}

void ScrollView::jumpToLeft()
{
    stopAutoScroll();
    applyOffset(clampOffset(Vec2(0.0f, getContentOffset().y)));
}

void ScrollView::jumpToRight()
{
    stopAutoScroll();
    applyOffset(clampOffset(Vec2(getMinContainerOffset().x, getContentOffset().y)));
}

void ScrollView::scrollToBottom(float seconds, bool attenuated)
{
    setContentOffsetInDuration(Vec2(getContentOffset().x, 0.0f), seconds, attenuated);
}

void ScrollView::scrollToTop(float seconds, bool attenuated)
{
    setContentOffsetInDuration(Vec2(getContentOffset().x, getMinContainerOffset().y), seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated)
{
    setContentOffsetInDuration(Vec2(0.0f, getContentOffset().y), seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated)
{
    setContentOffsetInDuration(Vec2(getMinContainerOffset().x, getContentOffset().y), seconds, attenuated);
}

float ScrollView::getZoomScale() const
{
    return _container->getScaleX();
}

// Changes the scale while keeping the content under viewPoint in place, as far as the range
// allows. Going from 1 to 2 around x 50 with offset -100, the content point is 150 and the new
// offset is 50 - 300 = -250.
void ScrollView::applyZoom(float scale, const Vec2& viewPoint)
{
    const float old = getZoomScale();
    if (scale == old)
        return;
    const Vec2 offset = getContentOffset();
    const Vec2 content((viewPoint.x - offset.x) / old, (viewPoint.y - offset.y) / old);
    // Set before the offset is clamped, because the allowed range is computed from the container's
    // scale. The delegate hears of a scroll, if the offset changed, before it hears of the zoom.
    _container->setScale(scale);
    applyOffset(clampOffset(Vec2(viewPoint.x - content.x * scale, viewPoint.y - content.y * scale)));
    if (_delegate) {
        RefPtr<ScrollView> keep(this);
        _delegate->scrollViewDidZoom(this);
    }
}

void ScrollView::setZoomScale(float scale, bool animated)
{
    // If the maximum lies below the minimum, the minimum is used for both ends.
    const float target = clampf(scale, _minScale, std::max(_minScale, _maxScale));
    const Size& view = getContentSize();
    const Vec2 centre(view.width / 2, view.height / 2);
    stopAutoScroll();
    if (!animated) {
        applyZoom(target, centre);
        return;
    }
    // A zoom glide stores scales instead of offsets; update then zooms around the view centre on
    // each frame.
    _glide = Glide{};
    _glide.active = true;
    _glide.zoom = true;
    _glide.fromScale = getZoomScale();
    _glide.toScale = target;
    _glide.duration = BOUNCE_BACK_SECONDS;
    _glide.attenuated = true;
}

void ScrollView::update(float dt)
{
    // This clock also stamps touch samples, so it has to advance even when nothing is moving.
    _time += dt;
    if (_glide.active) {
        _glide.elapsed += dt;
        const bool done = _glide.elapsed >= _glide.duration - EPSILON;
        const float t = done ? 1.0f : static_cast<float>(_glide.elapsed / _glide.duration);
        // The attenuated curve starts fast and slows towards the end: halfway through the time, t
        // 0.5 gives p 0.875.
        const float p = _glide.attenuated ? 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t) : t;
        // Cleared before the offset is applied, because the delegate may start a new glide from
        // its callback and clearing afterwards would cancel it.
        if (done)
            _glide.active = false;
        if (_glide.zoom) {
            const Size& view = getContentSize();
            // The last frame uses the stored target itself, so rounding can't leave the view
            // slightly off.
            const float scale = done ? _glide.toScale : _glide.fromScale + (_glide.toScale - _glide.fromScale) * p;
            applyZoom(scale, Vec2(view.width / 2, view.height / 2));
        } else {
            applyOffset(done ? _glide.to : _glide.from + (_glide.to - _glide.from) * p);
        }
        // A timed glide takes precedence; free scrolling below does not run in the same frame.
        return;
    }
    if (!_gliding)
        return;
    const Vec2 offset = getContentOffset();
    Vec2 next = offset + _velocity * dt;
    const Vec2 inRange = clampOffset(next);
    const float keep = std::exp(-DECELERATION * dt);
    const float keepOut = std::exp(-OUT_OF_RANGE_DECELERATION * dt);
    // The axes are handled apart, so content that has passed its right edge brakes hard sideways
    // while still moving freely up or down.
    float vx = _velocity.x * (next.x == inRange.x ? keep : keepOut);
    float vy = _velocity.y * (next.y == inRange.y ? keep : keepOut);
    // Without bouncing, the axis that hit the edge stops there and the other one continues.
    if (!_bounceEnabled) {
        if (next.x != inRange.x)
            vx = 0.0f;
        if (next.y != inRange.y)
            vy = 0.0f;
        next = inRange;
    }
    _velocity = Vec2(vx, vy);
    applyOffset(next);
    if (_velocity.length() < STOP_SPEED) {
        _gliding = false;
        _velocity = Vec2::ZERO;
        // Free scrolling that comes to rest past the edge is brought back by a timed glide.
        if (isOutOfRange())
            startGlide(clampOffset(getContentOffset()), BOUNCE_BACK_SECONDS, true);
    }
}

void ScrollView::beginTouch(Touch* touch)
{
    // The same touch can come in through the listener and through interceptTouch, so a repeated
    // begin is ignored.
    if (std::find(_touches.begin(), _touches.end(), touch) != _touches.end())
        return;
    _touches.push_back(touch);
    // Putting a finger down catches moving content.
    stopAutoScroll();
    if (_touches.size() == 1) {
        _dragTouch = touch;
        _dragging = false;
        _touchStart = touch->getLocation();
        _samples.clear();
        _lastEventTime = _time;
    } else if (_touches.size() == 2) {
        // A second finger turns the drag into a pinch. _dragTouch stays null afterwards, so the
        // finger that is left after a pinch does not scroll.
        _dragTouch = nullptr;
        _dragging = false;
        _pinchStartDistance = _touches[0]->getLocation().distance(_touches[1]->getLocation());
        _pinchStartScale = getZoomScale();
    }
}

void ScrollView::moveTouch(Touch* touch)
{
    if (_touches.size() == 2) {
        // A scale range without width switches pinching off, and a start distance of zero could
        // not be divided by.
        if (_maxScale <= _minScale || _pinchStartDistance <= 0.0f)
            return;
        const Vec2 a = _touches[0]->getLocation();
        const Vec2 b = _touches[1]->getLocation();
        // Measured against the start of the pinch and not the last move, so errors don't add up.
        // Fingers that go from 100 to 150 apart turn a start scale of 1 into 1.5, before clamping.
        const float scale = clampf(_pinchStartScale * a.distance(b) / _pinchStartDistance, _minScale, _maxScale);
        applyZoom(scale, convertToNodeSpace((a + b) * 0.5f));
        return;
    }
    if (touch != _dragTouch)
        return;
    Vec2 delta;
    if (!_dragging) {
        // Only movement in an allowed direction counts, so a sideways swipe does not start a drag
        // in a vertical view.
        const Vec2 moved = allowedDelta(touch->getLocation() - _touchStart);
        if (moved.length() < DRAG_THRESHOLD)
            return;
        _dragging = true;
        // The first step covers the whole way since the touch began, so the content catches up
        // with the finger.
        delta = moved;
    } else {
        delta = allowedDelta(touch->getDelta());
    }
    // A sample reaches back to the previous one, so time in which the finger stood still lowers
    // the release speed. The full movement is recorded, even where the offset below is damped.
    _samples.push_back(Sample{delta, _lastEventTime, _time});
    _lastEventTime = _time;

    const Vec2 offset = getContentOffset();
    Vec2 next = offset + delta;
    const Vec2 inRange = clampOffset(next);
    if (_bounceEnabled) {
        if (next.x != inRange.x)
            next.x = offset.x + delta.x * 0.5f;
        if (next.y != inRange.y)
            next.y = offset.y + delta.y * 0.5f;
    } else {
        next = inRange;
    }
    applyOffset(next);
}

// Ends a drag and decides what follows: a glide back if the content is out of range, free
// scrolling if the finger was fast enough, or rest. A touch that never became a drag does nothing
// here.
void ScrollView::releaseDrag()
{
    const bool wasDragging = _dragging;
    _dragging = false;
    _dragTouch = nullptr;
    if (!wasDragging)
        return;
    Vec2 sum;
    double earliest = _time;
    for (const Sample& s : _samples) {
        // Older moves don't count, so a finger that rests before lifting leaves no speed behind.
        if (s.end + 1e-9 < _time - SAMPLE_WINDOW)
            continue;
        sum = sum + s.delta;
        earliest = std::min(earliest, s.start);
    }
    _samples.clear();
    // Several moves can fall within one frame and share the same time. The minimum span keeps the
    // division sensible: 20 points in no measured time give 1200 points per second.
    const double span = std::max(MIN_SPAN, _time - earliest);
    Vec2 velocity(static_cast<float>(sum.x / span), static_cast<float>(sum.y / span));
    velocity = Vec2(clampf(velocity.x, -MAX_SPEED, MAX_SPEED), clampf(velocity.y, -MAX_SPEED, MAX_SPEED));
    if (isOutOfRange()) {
        startGlide(clampOffset(getContentOffset()), BOUNCE_BACK_SECONDS, true);
    } else if (_inertiaEnabled && velocity.length() >= STOP_SPEED) {
        _velocity = velocity;
        _gliding = true;
    }
}

void ScrollView::endTouch(Touch* touch)
{
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it == _touches.end())
        return;
    _touches.erase(it);
    if (touch == _dragTouch)
        releaseDrag();
    // Covers releases that releaseDrag leaves alone, such as a tap that stopped a glide back
    // midway or the end of a pinch.
    if (_touches.empty() && !isAutoScrolling() && isOutOfRange())
        startGlide(clampOffset(getContentOffset()), BOUNCE_BACK_SECONDS, true);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*)
{
    if (!_touchEnabled || !HitTest::isTouchableAt(this, touch->getLocation()))
        return false;
    RefPtr<ScrollView> keep(this);
    beginTouch(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*)
{
    RefPtr<ScrollView> keep(this);
    moveTouch(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event*)
{
    RefPtr<ScrollView> keep(this);
    endTouch(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event*)
{
    RefPtr<ScrollView> keep(this);
    endTouch(touch);
}

// Lets a touch that another node handles drive this view too. The result is true just for moves of
// the touch that is dragging, which tells the caller that the view is scrolling with it.
bool ScrollView::interceptTouch(TouchPhase phase, Touch* touch)
{
    if (!touch || !_touchEnabled)
        return false;
    RefPtr<ScrollView> keep(this);
    const bool known = std::find(_touches.begin(), _touches.end(), touch) != _touches.end();
    switch (phase) {
    case TouchPhase::BEGAN:
        if (HitTest::isTouchableAt(this, touch->getLocation()))
            beginTouch(touch);
        return false;
    case TouchPhase::MOVED:
        // A touch that began outside the view was not recorded, so its moves are ignored.
        if (!known)
            return false;
        moveTouch(touch);
        return _dragging && _dragTouch == touch;
    case TouchPhase::ENDED:
    case TouchPhase::CANCELLED:
        if (known)
            endTouch(touch);
        return false;
    }
    return false;
}

ScrollView* ScrollView::findEnclosing(const Node* node)
{
    // Starts at the parent, so a scroll view asking for itself gets the one around it. The nearest
    // one wins.
    for (Node* p = node ? node->getParent() : nullptr; p; p = p->getParent())
        if (auto* view = dynamic_cast<ScrollView*>(p))
            return view;
    return nullptr;
}

void ScrollView::addChild(Node* child)
{
    // Before init has set the container, children go to the view itself; init relies on this to
    // add the container.
    if (_container)
        _container->addChild(child);
    else
        Node::addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder)
{
    if (_container)
        _container->addChild(child, localZOrder);
    else
        Node::addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    if (_container)
        _container->addChild(child, localZOrder, tag);
    else
        Node::addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (_container)
        _container->addChild(child, localZOrder, name);
    else
        Node::addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    if (!child)
        return;
    if (_container && child->getParent() == _container)
        _container->removeChild(child, cleanup);
    else if (child != _container)
        Node::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    // Empties the container but keeps it, so the view can be filled again.
    if (_container)
        _container->removeAllChildrenWithCleanup(cleanup);
}

const std::vector<Node*>& ScrollView::getChildren() const
{
    return _container->getChildren();
}

std::size_t ScrollView::getChildrenCount() const
{
    return _container->getChildrenCount();
}

Node* ScrollView::getChildByTag(int tag) const
{
    return _container->getChildByTag(tag);
}

Node* ScrollView::getChildByName(const std::string& name) const
{
    return _container->getChildByName(name);
}

void ScrollView::onEnter()
{
    Node::onEnter();
    // Without updates the clock stands still, and neither glides nor free scrolling would move.
    scheduleUpdate();
    TouchHandlers::attach(_listener, this, true);
}

void ScrollView::onExit()
{
    TouchHandlers::detach(this, _listener);
    // With the listener detached, onTouchEnded can no longer take these touches out, and a
    // leftover one would make the next finger count as the second of a pinch.
    _touches.clear();
    _dragTouch = nullptr;
    _dragging = false;
    _samples.clear();
    Node::onExit();
}

std::string ScrollView::describe() const
{
    std::ostringstream out;
    const Vec2& offset = getContentOffset();
    out << "ScrollView name=" << _name << " tag=" << _tag << " pos=(" << _position.x << "," << _position.y
        << ") offset=(" << offset.x << "," << offset.y << ")";
    return out.str();
}

} // namespace engine
