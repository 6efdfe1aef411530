#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads "ControlButton" entries. Properties: "background" ({state: picture} with states
// "normal", "highlighted", "disabled", "selected"; a picture is a "spriteFrame" value as
// SpriteLoader reads it, optionally with "capInsets" in the same object), "title" (text, or
// {state: text}), "titleColor" (colour, or {state: colour}), "titleFont" ({"name", "size"};
// a .fnt name is a bitmap font), "preferredSize", "margins" ([h, v]), "zoomOnTouchDown",
// "enabled", "selected", and "handler" / "handlers" (one or a list of {"name", "target",
// "events"}; events is a list of "touchDown", "dragInside", "dragOutside", "dragEnter",
// "dragExit", "touchUpInside", "touchUpOutside", "touchCancel", "valueChanged", or a bit
// mask; by default touch up inside). Handlers are resolved after the tree is built.
class ControlButtonLoader : public NodeLoader {
public:
    static ControlButtonLoader* loader();
    bool onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                          LayoutReader* reader) override;

    // A control event mask from a name list or number; false when a name is unknown.
    static bool eventsFromValue(const VariantValue& value, unsigned& out);

protected:
    ControlButtonLoader() = default;
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
