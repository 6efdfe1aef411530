/*
 * Implements the scene tree: ownership of children, their order, transforms, cascading colour and
 * opacity, the enter and exit life cycle, and drawing. A parent holds one reference per child and
 * keeps _children sorted by z order and then arrival, which visit relies on to draw from back to
 * front. addChild and removeChild drive the life cycle when the parent is running, and the flags
 * _running and _transitionFinished keep a node from being entered twice. Actions, timers and
 * listeners live in shared managers keyed by the node, so they are paused, resumed and removed
 * along with it.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {

unsigned nextOrderOfArrival()
{
    // One counter for all nodes; it settles the order between siblings of equal z.
    static unsigned counter = 0;
    return ++counter;
}

// Children taken at the start of a walk, kept alive for it: callbacks may add or remove any
// node meanwhile.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children)
{
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}

// Treats 255 as 1.0, so a parent value of 255 leaves the child's unchanged. The result is rounded
// down: 200 and 128 give 25600 / 255 = 100.
std::uint8_t multiplyChannel(std::uint8_t value, std::uint8_t parent)
{
    return static_cast<std::uint8_t>(static_cast<unsigned>(value) * parent / 255u);
}

} // namespace

Node::Node() = default;

Node::~Node()
{
    for (Node* child : _children) {
        // A child may outlive this node through other references, so its back pointer must be
        // cleared before the release.
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    if (_userObject) {
        // The document this node is the root of goes with it, even when its manager is kept.
        if (auto* manager = dynamic_cast<AnimationManager*>(_userObject); manager && manager->getRootNode() == this)
            manager->releaseDocument();
        _userObject->release();
    }
    Scheduler* scheduler = getScheduler();
    scheduler->unscheduleAllForTarget(this);
    scheduler->resumeTarget(this);
    getActionManager()->removeAllActionsFromTarget(this);
    // Listeners bound to this node (touch and custom) and observers registered with it as
    // their target go with it.
    getEventDispatcher()->removeEventListenersForTarget(this);
    NotificationCenter::getInstance().removeAllObservers(this);
}

Node* Node::create()
{
    Node* node = new Node;
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool Node::init()
{
    return true;
}

// The shorter overloads fill in what is missing from the child itself and end in the one that
// takes a name. Each tests for null first because it reads or writes the child.
void Node::addChild(Node* child)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    addChild(child, child->_localZOrder);
}

void Node::addChild(Node* child, int localZOrder)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    addChild(child, localZOrder, child->_name);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    child->_tag = tag;
    addChild(child, localZOrder, child->_name);
}

// Does the actual insertion. The child must have no parent; to move a node, remove it from the old
// parent first.
void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    if (child->_parent) {
        log("Node::addChild: %s already has a parent", child->describe().c_str());
        return;
    }
    // Starts at this node, so adding a node to itself is refused as well. A cycle would make the
    // walks up _parent and down _children endless.
    for (const Node* n = this; n; n = n->_parent) {
        if (n == child) {
            log("Node::addChild: %s cannot be added below itself", child->describe().c_str());
            return;
        }
    }
    child->retain();
    child->_name = name;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    child->_parent = this;
    // Finds the first sibling with a greater z, so equal ones keep their order of arrival. Adding
    // z 0 to -1, 0, 0, 2 inserts at index 3, just before the 2.
    auto pos = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                                [](int z, const Node* c) { return z < c->_localZOrder; });
    _children.insert(pos, child);

    // Done before onEnter so that the callback already sees the final displayed opacity and
    // colour.
    child->updateDisplayedOpacity(_cascadeOpacityEnabled ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColorEnabled ? _displayedColor : Color3B::WHITE);

    if (_running) {
        // onEnter may remove the child again, which could drop the last reference.
        RefPtr<Node> keep(child);
        child->onEnter();
        // Tested afresh after onEnter, which may have moved the child, stopped it or finished its
        // transition already.
        if (_transitionFinished && child->_parent == this && child->_running && !child->_transitionFinished)
            child->onEnterTransitionDidFinish();
    }
}

// Takes the child out in a fixed order: exit calls while it still has its parent, then optional
// cleanup, then unlinking, then release. Without cleanup its actions and timers stay paused and
// resume when it enters again.
void Node::removeChild(Node* child, bool cleanup)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!child || child->_parent != this)
        return;
    // Keeps the child alive to the end, even if a callback drops the other references.
    RefPtr<Node> keep(child);
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // The exit steps may have moved the child elsewhere already.
    if (child->_parent != this)
        return;
    // Looked up after the callbacks, which may have changed the list and made an earlier iterator
    // invalid.
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end())
        _children.erase(it);
    child->_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
    else
        log("Node::removeChildByTag: no child with tag %d", tag);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
    else
        log("Node::removeChildByName: no child named \"%s\"", name.c_str());
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    ENGINE_ASSERT_MAIN_THREAD();
    // An exit callback may release this node while the loop still needs it.
    RefPtr<Node> self(this);
    // Children added by callbacks during the loop are not in the snapshot and stay. Those that
    // have already left are skipped by removeChild's parent check.
    for (const RefPtr<Node>& child : snapshot(_children))
        removeChild(child.get(), cleanup);
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent)
        _parent->removeChild(this, cleanup);
}

// Searches direct children in draw order, so with duplicates the rearmost one wins. getChildByName
// works the same way.
Node* Node::getChildByTag(int tag) const
{
    for (Node* child : _children)
        if (child->_tag == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : _children)
        if (child->_name == name)
            return child;
    return nullptr;
}

// Follows names separated by '/', one level of children per part: "a/b" is the child b of the
// child a. An empty part gives null, as in "", "/a" or "a//b".
Node* Node::findByPath(const std::string& path) const
{
    const Node* node = this;
    std::size_t start = 0;
    // Equality is allowed so that a trailing slash, as in "a/", yields one more, empty part and
    // therefore null.
    while (node && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty())
            return nullptr;
        node = node->getChildByName(part);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return const_cast<Node*>(node);
}

Scene* Node::getScene() const
{
    const Node* root = this;
    while (root->_parent)
        root = root->_parent;
    // Null when the topmost node is not a Scene, as in a tree not yet attached to one. A Scene
    // without a parent finds itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (!child || child->_parent != this)
        return;
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end())
        return;
    // Taken out first so that the search below runs over the siblings alone, which are still
    // sorted.
    _children.erase(it);
    child->_localZOrder = localZOrder;
    // A new arrival number puts the child behind its equals, even when z has not changed.
    child->_orderOfArrival = nextOrderOfArrival();
    auto pos = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                                [](int z, const Node* c) { return z < c->_localZOrder; });
    _children.insert(pos, child);
    onChildrenReordered();
}

void Node::sortAllChildren()
{
    // The same order that addChild and reorderChild keep on insertion: z first, then arrival.
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder)
            return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderDirty = false;
}

void Node::setLocalZOrder(int z)
{
    // Goes through the parent because changing z in place would leave the sibling list unsorted.
    if (_parent)
        _parent->reorderChild(this, z);
    else
        _localZOrder = z;
}

void Node::setUserObject(Ref* object)
{
    // Retain comes before release so that setting the same object again cannot destroy it in
    // between.
    if (object)
        object->retain();
    if (_userObject)
        _userObject->release();
    _userObject = object;
}

void Node::setPosition(const Vec2& position)
{
    _position = position;
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    _anchorPoint = anchor;
}

Vec2 Node::getAnchorPointInPoints() const
{
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

// With the flag on, position places the corner of the content box instead of the anchor; the
// anchor stays the pivot.
void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    _ignoreAnchorPointForPosition = ignore;
}

void Node::setContentSize(const Size& size)
{
    _contentSize = size;
}

void Node::setScale(float scale)
{
    _scaleX = scale;
    _scaleY = scale;
}

void Node::setScaleX(float scale)
{
    _scaleX = scale;
}

void Node::setScaleY(float scale)
{
    _scaleY = scale;
}

void Node::setRotation(float degrees)
{
    _rotation = degrees;
}

void Node::setVisible(bool visible)
{
    _visible = visible;
}

void Node::setOpacity(std::uint8_t opacity)
{
    _opacity = opacity;
    // 255 stands in for a missing parent or one that does not cascade, so the node then shows its
    // own opacity.
    const std::uint8_t parent = (_parent && _parent->_cascadeOpacityEnabled) ? _parent->_displayedOpacity : 255;
    updateDisplayedOpacity(parent);
}

void Node::setColor(const Color3B& color)
{
    _color = color;
    const Color3B parent = (_parent && _parent->_cascadeColorEnabled) ? _parent->_displayedColor : Color3B::WHITE;
    updateDisplayedColor(parent);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (_cascadeOpacityEnabled == enabled)
        return;
    _cascadeOpacityEnabled = enabled;
    // Switching off hands the children 255, as if they had no parent; switching on hands them the
    // current displayed value.
    const std::uint8_t forChildren = enabled ? _displayedOpacity : 255;
    for (Node* child : _children)
        child->updateDisplayedOpacity(forChildren);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (_cascadeColorEnabled == enabled)
        return;
    _cascadeColorEnabled = enabled;
    const Color3B forChildren = enabled ? _displayedColor : Color3B::WHITE;
    for (Node* child : _children)
        child->updateDisplayedColor(forChildren);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    _displayedOpacity = multiplyChannel(_opacity, parentOpacity);
    // The walk stops at a node that does not cascade; what lies below it does not depend on this
    // value.
    if (_cascadeOpacityEnabled)
        for (Node* child : _children)
            child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    _displayedColor = Color3B(multiplyChannel(_color.r, parentColor.r), multiplyChannel(_color.g, parentColor.g),
                              multiplyChannel(_color.b, parentColor.b));
    if (_cascadeColorEnabled)
        for (Node* child : _children)
            child->updateDisplayedColor(_displayedColor);
}

// Built anew from the fields on each call, so the setters have nothing to invalidate. For size 100
// x 50, anchor (0.5, 0.5) and position (10, 20) without rotation or scale, tx and ty are -40 and
// -5. When the anchor is ignored for position, the pivot moves to (60, 45) and they become 10 and
// 20.
AffineTransform Node::getNodeToParentTransform() const
{
    const Vec2 anchor = getAnchorPointInPoints();
    float x = _position.x;
    float y = _position.y;
    if (_ignoreAnchorPointForPosition) {
        x += anchor.x;
        y += anchor.y;
    }
    // Clockwise degrees in a y-up space.
    const float radians = -_rotation * 3.14159265358979323846f / 180.0f;
    // Without rotation the exact values 1 and 0 are used and the trigonometry is skipped. At 90
    // degrees c is about 0 and s about -1, so the x axis turns to point down.
    const float c = _rotation == 0.0f ? 1.0f : std::cos(radians);
    const float s = _rotation == 0.0f ? 0.0f : std::sin(radians);
    AffineTransform t;
    t.a = c * _scaleX;
    t.b = s * _scaleX;
    t.c = -s * _scaleY;
    t.d = c * _scaleY;
    // Pivot about the anchor: translate(x, y) * rotate-scale * translate(-anchor).
    t.tx = x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point passes through the nearest transform
    // first and the root's last.
    for (const Node* p = _parent; p; p = p->_parent)
        t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

// The box is in the parent's space and covers this node's own content size, not its children.
Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height));
}

void Node::onEnter()
{
    _transitionFinished = false;
    // Set before the children enter, so a child added by one of their callbacks is entered by
    // addChild at once. The check on _running below then keeps it from entering twice.
    _running = true;
    for (const RefPtr<Node>& child : snapshot(_children))
        if (child->_parent == this && !child->_running)
            child->onEnter();
    // Comes after the children, so this node's timers, actions and listeners resume once the
    // subtree has entered.
    resume();
}

void Node::onEnterTransitionDidFinish()
{
    _transitionFinished = true;
    // Children already told are skipped, since addChild may have delivered the call to one added
    // during this walk.
    for (const RefPtr<Node>& child : snapshot(_children))
        if (child->_parent == this && child->_running && !child->_transitionFinished)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    for (const RefPtr<Node>& child : snapshot(_children))
        if (child->_parent == this)
            child->onExitTransitionDidStart();
}

void Node::onExit()
{
    // The reverse of onEnter: this node is paused and marked as stopped before its children leave,
    // so a child added during the walk is not entered.
    pause();
    _running = false;
    _transitionFinished = false;
    for (const RefPtr<Node>& child : snapshot(_children))
        if (child->_parent == this && child->_running)
            child->onExit();
}

// Removes actions and timers from the whole subtree. Event listeners are left alone; the
// destructor takes those away.
void Node::cleanup()
{
    getActionManager()->removeAllActionsFromTarget(this);
    getScheduler()->unscheduleAllForTarget(this);
    for (const RefPtr<Node>& child : snapshot(_children))
        if (child->_parent == this)
            child->cleanup();
}

Action* Node::runAction(Action* action)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!action) {
        log("Node::runAction: null action on %s", describe().c_str());
        return nullptr;
    }
    // Added paused while the node is not running; onEnter resumes it. An action can therefore be
    // set up before the node joins a scene.
    getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions()
{
    getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    if (action)
        getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return getActionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // The lambda holds a plain pointer to this node and does not keep it alive, so cleanup and the
    // destructor must unschedule it.
    getScheduler()->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const Scheduler::Callback& callback, float interval, const std::string& key)
{
    getScheduler()->schedule(callback, this, interval, Scheduler::REPEAT_FOREVER, 0.0f, !_running, key);
}

void Node::schedule(const Scheduler::Callback& callback, float interval, unsigned repeat, float delay,
                    const std::string& key)
{
    getScheduler()->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const Scheduler::Callback& callback, float delay, const std::string& key)
{
    // A repeat count of 0 and no interval: the delay alone decides when the callback runs. Like
    // the other schedule calls, it starts paused on a node that is not running.
    getScheduler()->schedule(callback, this, 0.0f, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key)
{
    getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks()
{
    getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const
{
    return getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

// Stops this node's timers, actions and listeners but not those of its children; onExit reaches
// them through its own walk.
void Node::pause()
{
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

Scheduler* Node::getScheduler() const
{
    return Scheduler::getMain();
}

ActionManager* Node::getActionManager() const
{
    return ActionManager::getMain();
}

EventDispatcher* Node::getEventDispatcher() const
{
    return EventDispatcher::getMain();
}

// Draws the subtree from back to front: children with negative z, then the node itself, then the
// rest. An invisible node hides its children as well.
void Node::visit(Renderer* renderer, const AffineTransform& parentTransform)
{
    if (!_visible || !renderer)
        return;
    const AffineTransform transform = parentTransform * getNodeToParentTransform();
    // The clip covers the node's own drawing as well as its children, and is popped at the end.
    if (_clippingToBounds)
        renderer->pushClip(transform.applyToRect(Rect(0, 0, _contentSize.width, _contentSize.height)));
    // Indexes rather than iterators: drawing is not meant to change the tree, but a child
    // that does so must not leave us reading freed memory.
    RefPtr<Node> self(this);
    std::size_t i = 0;
    // Depends on _children being sorted. i carries on into the second loop, so with z values -1,
    // 0, 2 the node is drawn between the first and second child.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i)
        _children[i]->visit(renderer, transform);
    draw(renderer, transform);
    for (; i < _children.size(); ++i)
        _children[i]->visit(renderer, transform);
    if (_clippingToBounds)
        renderer->popClip();
}

void Node::draw(Renderer*, const AffineTransform&) {}

std::string Node::describe() const
{
    // Gives the type of the actual object, so derived classes show their own name without
    // overriding this method.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be freed with free, not delete.
    // If it fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string kind = status == 0 && demangled ? demangled.get() : mangled;
    // Tests the start of the string alone; "engine::Label" becomes "Label".
    if (kind.rfind("engine::", 0) == 0)
        kind.erase(0, 8);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " tag=%d pos=(%g,%g)", _tag, static_cast<double>(_position.x),
                  static_cast<double>(_position.y));
    return kind + " name=" + _name + buffer;
}

} // namespace engine
