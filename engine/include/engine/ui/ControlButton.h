#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"

#include <map>
#include <string>

namespace engine {

class Label;
class Scale9Sprite;
class SpriteFrame;

// A push button: a background picture (Scale9Sprite) and a title per state, falling back to
// the normal state's when a state has none. Touch down highlights it and sends TOUCH_DOWN;
// moves send DRAG_INSIDE, DRAG_OUTSIDE, DRAG_ENTER or DRAG_EXIT; the end sends
// TOUCH_UP_INSIDE or TOUCH_UP_OUTSIDE; a cancel sends TOUCH_CANCEL. A disabled or invisible
// button claims no touch. Size: the preferred size when set, else the normal background's
// size grown to hold the title and its margins. The title sits in the middle.
// Backgrounds and labels are children of the button (retained). Main thread.
class ControlButton : public Control {
public:
    // Autoreleased buttons; null when init fails.
    static ControlButton* create();
    static ControlButton* create(Scale9Sprite* background);
    // The title in a system-font label.
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    static ControlButton* create(Label* titleLabel, Scale9Sprite* background);

    bool init() override;
    bool initWithLabelAndBackgroundSprite(Label* titleLabel, Scale9Sprite* background);

    // Background per state (null removes that state's own one).
    void setBackgroundSpriteForState(Scale9Sprite* sprite, State state);
    // Wraps the frame in a Scale9Sprite (insets: the middle third).
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, State state);
    // The state's own background, or null.
    Scale9Sprite* getBackgroundSpriteForState(State state) const;
    // The background shown now, or null.
    Scale9Sprite* getBackgroundSprite() const { return _currentBackground; }

    // Title text, colour and label per state. A state without its own text shows the normal
    // one; a state without its own label uses the default label with that state's text.
    void setTitleForState(const std::string& title, State state);
    std::string getTitleForState(State state) const;
    void setTitleColorForState(const Color3B& color, State state);
    Color3B getTitleColorForState(State state) const;
    void setTitleLabelForState(Label* label, State state);
    Label* getTitleLabelForState(State state) const;
    // The label shown now.
    Label* getTitleLabel() const { return _currentLabel; }
    // Font of the default label: a .fnt path switches it to that bitmap font, scaled from the
    // font's own size to fontSize; any other name is a system font of that size.
    void setTitleFont(const std::string& fontName, float fontSize);

    // Zero size: computed from background and title.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return _preferredSize; }
    // Margins around the title when the size is computed (design points, default 12 x 2).
    void setMargins(float horizontal, float vertical);

    // Scales to 1.1 while pressed when on (off by default).
    void setZoomOnTouchDown(bool zoom) { _zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return _zoomOnTouchDown; }

    // Whether a touch is being tracked (pressed now).
    bool isPushed() const { return _isPushed; }

    void setEnabled(bool enabled) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void cancelTracking(Touch* touch) override;
    void onExit() override;

    std::string describe() const override;

protected:
    ControlButton();
    ~ControlButton() override;

    void needsLayout() override;
    void zoom(bool pressed);

    std::map<State, RefPtr<Scale9Sprite>> _backgrounds;
    std::map<State, std::string> _titles;
    std::map<State, Color3B> _titleColors;
    std::map<State, RefPtr<Label>> _titleLabels;
    RefPtr<Label> _defaultLabel;
    Scale9Sprite* _currentBackground = nullptr;
    Label* _currentLabel = nullptr;
    Size _preferredSize;
    float _marginH = 12.0f;
    float _marginV = 2.0f;
    bool _zoomOnTouchDown = false;
    bool _isPushed = false;
    float _scaleBeforeZoom = 1.0f;
};

} // namespace engine
