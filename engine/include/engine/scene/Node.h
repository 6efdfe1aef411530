#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scheduler/Scheduler.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;

// A node of the scene graph. Parents retain their children; the tree and everything here
// belong to the main thread. Children are kept sorted by local z-order, equal orders in
// order of arrival. Life cycle: onEnter, onEnterTransitionDidFinish, onExitTransitionDidStart,
// onExit, cleanup. A child added to a running parent enters at once (and finishes its
// transition at once when its parent has). Subclasses that override a step call the base.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // An autoreleased node, or null when init fails.
    static Node* create();
    virtual bool init();

    // Tree. addChild retains; removeChild releases (cleanup stops actions and timers).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
    template <typename T>
    T getChildByName(const std::string& name) const { return dynamic_cast<T>(getChildByName(name)); }
    // Finds by a '/'-separated path of names below this node ("a/b/c"); null when absent.
    Node* findByPath(const std::string& path) const;
    const std::vector<Node*>& getChildren() const { return _children; }
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // The scene this node is in, or null.
    Scene* getScene() const;
    virtual void reorderChild(Node* child, int localZOrder);
    void sortAllChildren();

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    unsigned getOrderOfArrival() const { return _orderOfArrival; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    // Not owned.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    // Retained.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }

    // Geometry, in the parent's space (design points, degrees clockwise).
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When set (layers and scenes by default), the anchor does not move the node: its
    // position is that of its bottom-left corner.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    // The x scale (getScale assumes a uniform scale).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    // Colour and opacity. Displayed values multiply in the parent's when cascading is on.
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return _opacity; }
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _color; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // Transforms and spaces.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The node's rectangle (0, 0, content size) in its parent's space.
    Rect getBoundingBox() const;

    // Life cycle.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // Actions (run by the main action manager). runAction returns the action.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Timers on the main scheduler, with this node as target.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(const Scheduler::Callback& callback, float interval, const std::string& key);
    void schedule(const Scheduler::Callback& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const Scheduler::Callback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Pauses and resumes this node's timers, actions and touch listeners.
    virtual void pause();
    virtual void resume();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Drawing: visit draws this node and its children in z-order (negative z before the
    // node itself), skipping invisible subtrees; draw draws this node alone.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform);
    virtual void draw(Renderer* renderer, const AffineTransform& transform);
    // When on, the node and its children draw clipped to the node's rectangle
    // (0, 0, content size) in world space (scroll views use it). Off by default.
    void setClippingToBounds(bool clip) { _clippingToBounds = clip; }
    bool isClippingToBounds() const { return _clippingToBounds; }

    // A readable one-line description ("Sprite name=... tag=... pos=(x,y)") for tree dumps.
    virtual std::string describe() const;

protected:
    Node();
    // Also removes the event listeners bound to the node (touch and custom ones added in
    // scene-graph order for it) and the notification observers registered with the node as
    // their target (its Node address: the object's own when the node kind is its first base).
    ~Node() override;
    virtual void onChildrenReordered() {}

    std::vector<Node*> _children;
    Node* _parent = nullptr;
    int _localZOrder = 0;
    unsigned _orderOfArrival = 0;
    bool _reorderDirty = false;
    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;

    Vec2 _position;
    Vec2 _anchorPoint;
    bool _ignoreAnchorPointForPosition = false;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    bool _visible = true;

    std::uint8_t _opacity = 255;
    std::uint8_t _displayedOpacity = 255;
    Color3B _color;
    Color3B _displayedColor;
    bool _cascadeOpacityEnabled = false;
    bool _cascadeColorEnabled = false;

    bool _running = false;
    bool _transitionFinished = false;
    bool _clippingToBounds = false;
};

} // namespace engine
