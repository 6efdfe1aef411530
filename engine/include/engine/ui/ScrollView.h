#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class ScrollViewDelegate;
class Touch;

// A view (the node's content size) onto a larger inner container that the player drags.
// Children added to the scroll view go into the container, and the child accessors
// (getChildren, getChildByTag, removeChild, removeAllChildren ...) work on the container.
// The container's bottom-left corner sits at the content offset: offsets run from
// getMinContainerOffset() (view size - container size x zoom, the far end) to (0, 0).
// jumpToBottom puts the container's bottom on the view's bottom (offset y 0); jumpToTop
// puts its top on the view's top. The container is never smaller than the view.
//
// Dragging moves the offset along the allowed directions; out of range it moves at half
// speed with bounce on, or stops at the edge without. On release the offset glides on with
// the speed of the last 0.1 s and slows down; out of range it springs back in 0.3 s.
// Time is the scroll view's own update (frame steps). Two touches zoom between the minimum
// and maximum scale around their midpoint. Controls and buttons inside the container hand
// their touches on, so dragging on them scrolls too; a touch counts as a drag once it has
// moved 10 design points. The view clips its drawing when clipping is on (the default).
// The delegate is not retained. Main thread.
class ScrollView : public Node {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    // Touch phases handed on by controls inside (interceptTouch).
    enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

    static constexpr float DRAG_THRESHOLD = 10.0f;
    static constexpr float BOUNCE_BACK_SECONDS = 0.3f;

    // Autoreleased; null when init fails. A given container is retained; otherwise an empty
    // node is made.
    static ScrollView* create();
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // The view is the content size; changing it keeps the container at least as large and
    // its top on the view's top.
    void setContentSize(const Size& size) override;
    void setViewSize(const Size& size) { setContentSize(size); }
    const Size& getViewSize() const { return getContentSize(); }

    Node* getInnerContainer() const { return _container; }
    Node* getContainer() const { return _container; }
    // Grown to the view size where smaller; the container's top lands on the view's top and
    // its left on the view's left.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position) { setContentOffset(position); }
    const Vec2& getInnerContainerPosition() const;

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
    bool isBounceEnabled() const { return _bounceEnabled; }
    void setBounceable(bool enabled) { setBounceEnabled(enabled); }
    bool isBounceable() const { return _bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { _inertiaEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return _inertiaEnabled; }
    void setClippingEnabled(bool enabled) { setClippingToBounds(enabled); }
    bool isClippingEnabled() const { return isClippingToBounds(); }
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }

    // Offsets. setContentOffset(animated) glides there in 0.3 s; out-of-range offsets are
    // clamped unless bounce is on and the move is not animated. Any running glide stops.
    void setContentOffset(const Vec2& offset, bool animated = false);
    // Glides to the offset (clamped) in `seconds`, easing out when `attenuated`; ends exactly there.
    void setContentOffsetInDuration(const Vec2& offset, float seconds, bool attenuated = true);
    const Vec2& getContentOffset() const;
    Vec2 getMinContainerOffset() const;
    Vec2 getMaxContainerOffset() const;

    void jumpToBottom();
    void jumpToTop();
    void jumpToLeft();
    void jumpToRight();
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToTop(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);

    // Zoom: the container's scale, kept within [min, max]; the content under the view's
    // centre stays there. Animated zooms take 0.3 s.
    void setZoomScale(float scale, bool animated = false);
    float getZoomScale() const;
    void setMinScale(float scale) { _minScale = scale; }
    void setMaxScale(float scale) { _maxScale = scale; }
    float getMinScale() const { return _minScale; }
    float getMaxScale() const { return _maxScale; }

    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

    // A touch is down and has moved past the drag threshold.
    bool isDragging() const { return _dragging; }
    // Gliding, bouncing back or animating an offset or zoom.
    bool isAutoScrolling() const;

    // Children, on the container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
    template <typename T>
    T getChildByName(const std::string& name) const { return dynamic_cast<T>(getChildByName(name)); }

    // Touch handling (its own listener calls these).
    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);
    // A control inside hands on a phase of a touch it claimed. Returns true once this scroll
    // view drags with that touch: the control should then let the touch go.
    bool interceptTouch(TouchPhase phase, Touch* touch);
    // The nearest scroll view among the node's ancestors, or null.
    static ScrollView* findEnclosing(const Node* node);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    std::string describe() const override;

protected:
    ScrollView();
    ~ScrollView() override;

    struct Sample {
        Vec2 delta;
        double start;
        double end;
    };
    struct Glide {
        bool active = false;
        Vec2 from;
        Vec2 to;
        float fromScale = 1.0f;
        float toScale = 1.0f;
        double elapsed = 0.0;
        float duration = 0.0f;
        bool attenuated = true;
        bool zoom = false;
    };

    Vec2 clampOffset(const Vec2& offset) const;
    Vec2 clampOffset(const Vec2& offset, float scale) const;
    Vec2 allowedDelta(const Vec2& delta) const;
    bool isOutOfRange() const;
    void applyOffset(const Vec2& offset);
    void applyZoom(float scale, const Vec2& viewPoint);
    void startGlide(const Vec2& to, float seconds, bool attenuated);
    void stopAutoScroll();
    void beginTouch(Touch* touch);
    void moveTouch(Touch* touch);
    void endTouch(Touch* touch);
    void releaseDrag();
    void relayoutContainer();

    Node* _container = nullptr;
    RefPtr<EventListenerTouchOneByOne> _listener;
    ScrollViewDelegate* _delegate = nullptr;
    Direction _direction = Direction::VERTICAL;
    bool _bounceEnabled = false;
    bool _inertiaEnabled = true;
    bool _touchEnabled = true;
    float _minScale = 1.0f;
    float _maxScale = 1.0f;

    std::vector<Touch*> _touches; // down on this view (owned by the dispatcher)
    Touch* _dragTouch = nullptr;
    bool _dragging = false;
    Vec2 _touchStart;
    std::vector<Sample> _samples;
    double _lastEventTime = 0.0;
    double _time = 0.0;
    float _pinchStartDistance = 0.0f;
    float _pinchStartScale = 1.0f;

    Vec2 _velocity;
    bool _gliding = false;
    Glide _glide;
};

} // namespace engine
