/*
 * Clips a node and its subtree to the rectangle of a second node, the stencil. The stencil is
 * retained but is not in the child list, so the enter, exit and cleanup calls are forwarded to it
 * by hand here. Drawing uses just its content size and transform, not its picture.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"

namespace engine {

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode()
{
    if (_stencil)
        _stencil->release();
}

ClippingNode* ClippingNode::create()
{
    return create(nullptr);
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    ClippingNode* node = new ClippingNode;
    if (!node->init(stencil)) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ClippingNode::init()
{
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil)
{
    if (!Node::init())
        return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil == _stencil)
        return;
    // Retained before the old stencil is let go, since the old one may hold the last other
    // reference to the new one.
    if (stencil)
        stencil->retain();
    if (_stencil) {
        if (_running && _stencil->isRunning()) {
            _stencil->onExitTransitionDidStart();
            _stencil->onExit();
        }
        _stencil->cleanup();
        _stencil->release();
    }
    _stencil = stencil;
    // A stencil set on a running node has missed the enter calls, so they are caught up here, the
    // second just when this node's transition has finished.
    if (_stencil && _running && !_stencil->isRunning()) {
        _stencil->onEnter();
        if (_transitionFinished)
            _stencil->onEnterTransitionDidFinish();
    }
}

Rect ClippingNode::getStencilWorldRect() const
{
    if (!_stencil)
        return Rect::ZERO;
    const Size& size = _stencil->getContentSize();
    // The stencil's transform is relative to this node, as a child's would be.
    const AffineTransform t = getNodeToWorldTransform() * _stencil->getNodeToParentTransform();
    return t.applyToRect(Rect(0, 0, size.width, size.height));
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (_stencil && !_stencil->isRunning())
        _stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (_stencil && _stencil->isRunning())
        _stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart()
{
    // Leaving runs in the reverse order of entering: stencil first, then the node and its
    // children.
    if (_stencil)
        _stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit()
{
    if (_stencil && _stencil->isRunning())
        _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup()
{
    if (_stencil)
        _stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform)
{
    if (!_visible || !renderer)
        return;
    bool clip = _stencil != nullptr;
    if (clip && _inverted) {
        if (!_warnedInverted) {
            // Logged once per node, as visit runs again and again.
            log("ClippingNode: an inverted clip is drawn unclipped (%s)", describe().c_str());
            _warnedInverted = true;
        }
        clip = false;
    }
    if (!clip) {
        Node::visit(renderer, parentTransform);
        return;
    }
    const Size& size = _stencil->getContentSize();
    const AffineTransform own = parentTransform * getNodeToParentTransform();
    renderer->pushClip((own * _stencil->getNodeToParentTransform()).applyToRect(Rect(0, 0, size.width, size.height)));
    RefPtr<ClippingNode> keep(this);
    // Gets parentTransform, not own, because Node::visit applies this node's transform itself;
    // passing own would apply it twice.
    Node::visit(renderer, parentTransform);
    renderer->popClip();
}

} // namespace engine
