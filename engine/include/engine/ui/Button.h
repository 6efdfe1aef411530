#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;

// A picture button with touch events: BEGAN when a touch starts on it, MOVED for each move
// (it is pressed while the touch is over it), ENDED when released on it while pressed,
// CANCELED when released elsewhere, cancelled, or taken over by an enclosing ScrollView's
// drag. Pictures for normal, pressed and disabled (pressed and disabled fall back to normal);
// its content size is the normal picture's. It may hold children, which are drawn over the
// picture. Anchor (0.5, 0.5). Swallows the touches it takes. Main thread.
class Button : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    // LOCAL: image files (texture cache); PLIST: sprite-frame names.
    enum class TextureResType { LOCAL, PLIST };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    // Autoreleased; null (and a log line) when the normal picture cannot be had.
    static Button* create();
    static Button* create(const std::string& normalImage, const std::string& pressedImage = "",
                          const std::string& disabledImage = "",
                          TextureResType type = TextureResType::LOCAL);

    bool init() override;

    // False (and a log line) when the picture cannot be had; an empty name clears it.
    bool loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    void addTouchEventListener(TouchCallback callback) { _callback = std::move(callback); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // A button that takes no touches still draws.
    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallow; }
    bool isHighlighted() const { return _highlighted; }

    // The picture nodes (children of the button; null when not loaded).
    Sprite* getNormalRenderer() const { return _normal.get(); }
    Sprite* getPressedRenderer() const { return _pressed.get(); }
    Sprite* getDisabledRenderer() const { return _disabled.get(); }

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

    void onEnter() override;
    void onExit() override;
    std::string describe() const override;

protected:
    Button();
    ~Button() override;

    bool loadPicture(RefPtr<Sprite>& slot, const std::string& name, TextureResType type);
    void setHighlighted(bool highlighted);
    void updatePictures();
    void send(TouchEventType type);

    RefPtr<Sprite> _normal;
    RefPtr<Sprite> _pressed;
    RefPtr<Sprite> _disabled;
    RefPtr<EventListenerTouchOneByOne> _listener;
    TouchCallback _callback;
    bool _enabled = true;
    bool _touchEnabled = true;
    bool _swallow = true;
    bool _highlighted = false;
    bool _tracking = false;
    bool _takenOver = false;
};

} // namespace engine
