/*
 * Builds a push button from per-state backgrounds, titles, colors and labels, with NORMAL standing
 * in for states that have none. Setters store their value and call needsLayout, which chooses what
 * to show for the current state and recomputes the size. Touches drive a press guarded by
 * _isPushed: it starts in onTouchBegan, and a release, a cancel, disabling or leaving the scene
 * ends it and undoes the zoom. Each touch phase is also passed to an enclosing scroll view, which
 * can take the touch during a move and so cancel the press.
 */
#include "engine/ui/ControlButton.h"

#include "engine/render/BMFont.h"
#include "engine/scene/Label.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <sstream>

namespace engine {

namespace {

// The background sits below the title, and below children added at z 0.
constexpr int BACKGROUND_Z = -1;
constexpr int TITLE_Z = 1;

bool endsWith(const std::string& s, const std::string& tail)
{
    // The length check comes first, because the unsigned subtraction would wrap around for a
    // string shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

ControlButton::ControlButton() = default;

ControlButton::~ControlButton() = default;

ControlButton* ControlButton::create()
{
    auto* button = new ControlButton;
    if (!button->init()) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

// A null background is allowed and leaves the button without one.
ControlButton* ControlButton::create(Scale9Sprite* background)
{
    ControlButton* button = create();
    if (button && background)
        button->setBackgroundSpriteForState(background, State::NORMAL);
    return button;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize)
{
    ControlButton* button = create();
    if (!button)
        return nullptr;
    button->setTitleFont(fontName, fontSize);
    button->setTitleForState(title, State::NORMAL);
    return button;
}

ControlButton* ControlButton::create(Label* titleLabel, Scale9Sprite* background)
{
    auto* button = new ControlButton;
    if (!button->initWithLabelAndBackgroundSprite(titleLabel, background)) {
        button->release();
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool ControlButton::init()
{
    if (!Control::init())
        return false;
    // The check keeps a repeated init from adding a second label. Creation may fail, so the other
    // methods test _defaultLabel before using it.
    if (!_defaultLabel) {
        _defaultLabel = Label::createWithSystemFont("", "", 12.0f);
        if (_defaultLabel) {
            _defaultLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
            _defaultLabel->setVisible(false);
            Node::addChild(_defaultLabel.get(), TITLE_Z);
        }
    }
    needsLayout();
    return true;
}

bool ControlButton::initWithLabelAndBackgroundSprite(Label* titleLabel, Scale9Sprite* background)
{
    if (!init())
        return false;
    if (titleLabel) {
        setTitleLabelForState(titleLabel, State::NORMAL);
        // The label's own text becomes the NORMAL title, so getTitleForState agrees with what is
        // shown.
        setTitleForState(titleLabel->getString(), State::NORMAL);
    }
    if (background)
        setBackgroundSpriteForState(background, State::NORMAL);
    return true;
}

// Passing null removes the state's background. Passing the sprite already stored for the state
// changes nothing, which avoids removing it with cleanup and adding it again.
void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state)
{
    auto it = _backgrounds.find(state);
    if (it != _backgrounds.end()) {
        if (it->second.get() == sprite)
            return;
        Node::removeChild(it->second.get(), true);
        _backgrounds.erase(it);
    }
    if (sprite) {
        _backgrounds[state] = sprite;
        sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        // Starts hidden; needsLayout below shows it if it belongs to the current state.
        sprite->setVisible(false);
        Node::addChild(sprite, BACKGROUND_Z);
    }
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state)
{
    if (!frame) {
        setBackgroundSpriteForState(nullptr, state);
        return;
    }
    setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrame(frame), state);
}

// Returns null for a state without its own background. The fallback to NORMAL is made in
// needsLayout, unlike the title getters, which fall back themselves.
Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const
{
    auto it = _backgrounds.find(state);
    return it == _backgrounds.end() ? nullptr : it->second.get();
}

void ControlButton::setTitleForState(const std::string& title, State state)
{
    _titles[state] = title;
    needsLayout();
}

// A title stored as an empty string still counts as set, so it is returned instead of the NORMAL
// one.
std::string ControlButton::getTitleForState(State state) const
{
    auto it = _titles.find(state);
    if (it != _titles.end())
        return it->second;
    it = _titles.find(State::NORMAL);
    return it == _titles.end() ? std::string() : it->second;
}

void ControlButton::setTitleColorForState(const Color3B& color, State state)
{
    _titleColors[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const
{
    auto it = _titleColors.find(state);
    if (it != _titleColors.end())
        return it->second;
    it = _titleColors.find(State::NORMAL);
    return it == _titleColors.end() ? Color3B::WHITE : it->second;
}

void ControlButton::setTitleLabelForState(Label* label, State state)
{
    auto it = _titleLabels.find(state);
    if (it != _titleLabels.end()) {
        if (it->second.get() == label)
            return;
        if (it->second->getParent() == this)
            Node::removeChild(it->second.get(), true);
        _titleLabels.erase(it);
    }
    if (label) {
        _titleLabels[state] = label;
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        label->setVisible(false);
        // A label that is already a child is not added again, so one label can serve several
        // states.
        if (label->getParent() != this)
            Node::addChild(label, TITLE_Z);
    }
    needsLayout();
}

// Tries the state's own label, then the NORMAL one, then the built-in label, so the result is null
// only if none of them exists.
Label* ControlButton::getTitleLabelForState(State state) const
{
    auto it = _titleLabels.find(state);
    if (it != _titleLabels.end())
        return it->second.get();
    it = _titleLabels.find(State::NORMAL);
    if (it != _titleLabels.end())
        return it->second.get();
    return _defaultLabel.get();
}

// Changes the built-in label alone; labels set through setTitleLabelForState keep their own font.
void ControlButton::setTitleFont(const std::string& fontName, float fontSize)
{
    if (!_defaultLabel)
        return;
    if (endsWith(fontName, ".fnt")) {
        if (_defaultLabel->setBMFontFilePath(fontName) && fontSize > 0) {
            // A bitmap font has a fixed size, so the requested size is reached by scaling: 24
            // asked of a font of size 32 gives a scale of 0.75. If the atlas is not a BMFont, the
            // cast gives null and the scale is left alone.
            const auto* font = dynamic_cast<const BMFont*>(_defaultLabel->getFontAtlas());
            if (font && font->getFontSize() > 0)
                _defaultLabel->setScale(fontSize / font->getFontSize());
        }
    } else {
        _defaultLabel->setSystemFontName(fontName);
        if (fontSize > 0)
            _defaultLabel->setSystemFontSize(fontSize);
    }
    needsLayout();
}

void ControlButton::setPreferredSize(const Size& size)
{
    _preferredSize = size;
    needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical)
{
    _marginH = horizontal;
    _marginV = vertical;
    needsLayout();
}

void ControlButton::setEnabled(bool enabled)
{
    // Ends the press without sending TOUCH_CANCEL. Later phases of the same touch still reach the
    // scroll view, but the button ignores them because _isPushed is false.
    if (!enabled && _isPushed) {
        _isPushed = false;
        zoom(false);
    }
    Control::setEnabled(enabled);
}

void ControlButton::zoom(bool pressed)
{
    if (!_zoomOnTouchDown)
        return;
    if (pressed) {
        _scaleBeforeZoom = getScale();
        setScale(_scaleBeforeZoom * 1.1f);
    } else {
        setScale(_scaleBeforeZoom);
    }
}

void ControlButton::needsLayout()
{
    const State state = getState();

    Scale9Sprite* background = getBackgroundSpriteForState(state);
    if (!background)
        background = getBackgroundSpriteForState(State::NORMAL);
    for (auto& [s, sprite] : _backgrounds)
        sprite->setVisible(sprite.get() == background);
    _currentBackground = background;

    Label* label = getTitleLabelForState(state);
    const std::string title = getTitleForState(state);
    // All labels are hidden before the chosen one is shown, since the same label may be stored for
    // more than one state.
    if (_defaultLabel)
        _defaultLabel->setVisible(false);
    for (auto& [s, l] : _titleLabels)
        l->setVisible(false);
    _currentLabel = label;
    if (label) {
        // An empty title leaves the label's string as it is, so a label supplied without a title
        // still shows its own text.
        if (!title.empty() && label->getString() != title)
            label->setString(title);
        label->setColor(getTitleColorForState(state));
        label->setVisible(!label->getString().empty());
    }

    Size size = _preferredSize;
    // The preferred size counts only if both sides are positive; 200x0 is ignored as a whole.
    // Otherwise the larger of text plus margins and original background wins per side: text 80x20
    // with margins 10 and 5 needs 100x30, and a 60x40 background makes it 100x40.
    if (size.width <= 0 || size.height <= 0) {
        Size want;
        if (label && !label->getString().empty()) {
            const Size& t = label->getContentSize();
            want = Size(t.width * label->getScaleX() + 2 * _marginH, t.height * label->getScaleY() + 2 * _marginV);
        }
        if (background) {
            const Size original = background->getOriginalSize();
            want = Size(std::max(want.width, original.width), std::max(want.height, original.height));
        }
        size = want;
    }
    Node::setContentSize(size);
    const Vec2 middle(size.width / 2, size.height / 2);
    // Hidden backgrounds are resized and centred too, so all of them match the node's new size.
    for (auto& [s, sprite] : _backgrounds) {
        sprite->setContentSize(size);
        sprite->setPosition(middle);
    }
    if (_defaultLabel)
        _defaultLabel->setPosition(middle);
    for (auto& [s, l] : _titleLabels)
        l->setPosition(middle);
}

bool ControlButton::onTouchBegan(Touch* touch, Event*)
{
    if (_isPushed || !isEnabled() || !hasVisibleParents() || !isTouchInside(touch))
        return false;
    RefPtr<ControlButton> keep(this);
    // The press is fully set up before the view and the handlers run, so they see a pushed,
    // highlighted button.
    _isPushed = true;
    zoom(true);
    setHighlighted(true);
    forwardToScrollView(static_cast<int>(ScrollView::TouchPhase::BEGAN), touch);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*)
{
    RefPtr<ControlButton> keep(this);
    // Forwarded before the _isPushed test, so the scroll view keeps getting moves after it has
    // taken the touch and the press was cancelled.
    const bool taken = forwardToScrollView(static_cast<int>(ScrollView::TouchPhase::MOVED), touch);
    if (!_isPushed)
        return;
    if (taken) {
        cancelTracking(touch);
        return;
    }
    if (!isEnabled() || isSelected()) {
        if (isHighlighted())
            setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    // The highlight remembers whether the last move was inside. A finger going out, staying out
    // and coming back sends DRAG_EXIT, DRAG_OUTSIDE and DRAG_ENTER; one that stays inside sends
    // DRAG_INSIDE.
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void ControlButton::onTouchEnded(Touch* touch, Event*)
{
    RefPtr<ControlButton> keep(this);
    forwardToScrollView(static_cast<int>(ScrollView::TouchPhase::ENDED), touch);
    if (!_isPushed)
        return;
    // Cleared before the handlers run, so a handler that disables the button does not end the
    // press a second time.
    _isPushed = false;
    zoom(false);
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE : EventType::TOUCH_UP_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch* touch, Event*)
{
    RefPtr<ControlButton> keep(this);
    forwardToScrollView(static_cast<int>(ScrollView::TouchPhase::CANCELLED), touch);
    cancelTracking(touch);
}

// Reached from a system cancel and from a scroll view taking the touch. The _isPushed test limits
// it to one TOUCH_CANCEL per press.
void ControlButton::cancelTracking(Touch*)
{
    if (!_isPushed)
        return;
    RefPtr<ControlButton> keep(this);
    _isPushed = false;
    zoom(false);
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

void ControlButton::onExit()
{
    // Restores the scale so the button does not come back enlarged. No event is sent for the
    // interrupted press.
    if (_isPushed) {
        _isPushed = false;
        zoom(false);
    }
    if (isHighlighted())
        setHighlighted(false);
    Control::onExit();
}

// Reports the NORMAL title whatever the current state is.
std::string ControlButton::describe() const
{
    std::ostringstream out;
    out << "ControlButton name=" << _name << " tag=" << _tag << " pos=(" << _position.x << "," << _position.y
        << ") title=\"" << getTitleForState(State::NORMAL) << "\"" << (isEnabled() ? "" : " disabled");
    return out.str();
}

} // namespace engine
