#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Event;
class Touch;

// A window-sized container. It ignores its anchor for positioning (its position is that of
// its bottom-left corner) until setIgnoreAnchorPointForPosition(false) asks it to honour the
// anchor. Its touch handlers are called by listeners that subclasses register themselves;
// the layer registers none. Main thread.
class Layer : public Node {
public:
    // An autoreleased layer of the window's size, or null when init fails.
    static Layer* create();
    bool init() override;

    // Default handlers: began claims nothing (returns false), the others do nothing.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    Layer();
    ~Layer() override;
};

} // namespace engine
