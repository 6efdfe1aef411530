#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Draws its children clipped to the stencil's bounding box (the stencil's rectangle
// (0, 0, content size) in world space, through Renderer::pushClip). The stencil is placed in
// the clipping node's space, is never drawn and enters and exits the stage with the clipping
// node (so actions on it run). The alpha threshold is kept for callers; a rectangle clip uses
// the stencil's whole box whatever its pixels. Without a stencil the children are drawn
// unclipped. An inverted clip (draw outside the stencil) cannot be made from one rectangle:
// the children are then drawn unclipped, with one log line. Main thread.
class ClippingNode : public Node {
public:
    // Autoreleased; null when init fails. The stencil is retained.
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return _stencil; }
    // The old stencil exits (when on stage), is cleaned up and released.
    void setStencil(Node* stencil);
    // 0 to 1; 1 (the default) means every pixel of the stencil clips.
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }

    // The stencil's box in world design points (Rect::ZERO without a stencil).
    Rect getStencilWorldRect() const;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

protected:
    ClippingNode();
    ~ClippingNode() override;

    Node* _stencil = nullptr;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
    bool _warnedInverted = false;
};

} // namespace engine
