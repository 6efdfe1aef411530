/*
 * Implements a text field node that stores UTF-8 text, shows it through a label and shares one
 * keyboard focus, s_focused, with the other boxes. A touch released inside the box calls
 * attachWithIME, which takes the focus from its previous holder; insertText, deleteBackward and
 * pressReturn refuse input unless isEditing() holds. The text, font and colour setters end in
 * refreshLabel, which works out the label afresh from the stored state. Disabling, hiding,
 * pressing return or leaving the scene gives the focus up, and the delegate is told about focus
 * changes and typed edits.
 */
#include "engine/ui/EditBox.h"

#include "engine/base/Utf8.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/TouchHandlers.h"

#include <sstream>
#include <vector>

namespace engine {

namespace {

constexpr float TEXT_PADDING = 5.0f;

// The box that has the focus, or null. It is a plain pointer that owns nothing, so the destructor
// must clear it or it would dangle.
EditBox* s_focused = nullptr;

bool isContinuation(unsigned char c)
{
    // In UTF-8, bytes of the form 10xxxxxx continue a character and do not start one.
    return (c & 0xC0) == 0x80;
}

std::string joined(const std::vector<std::string>& chars)
{
    std::string out;
    for (const std::string& c : chars)
        out += c;
    return out;
}

} // namespace

EditBox::EditBox()
{
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
}

EditBox::~EditBox()
{
    if (s_focused == this)
        s_focused = nullptr;
    TouchHandlers::detach(this, _listener);
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* background)
{
    auto* box = new EditBox;
    if (!box->initWithSizeAndBackgroundSprite(size, background)) {
        box->release();
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background)
{
    if (!Node::init())
        return false;
    setCascadeOpacityEnabled(true);
    setClippingToBounds(true);
    if (background) {
        _background = background;
        background->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        background->setPosition(Vec2::ZERO);
        Node::addChild(background, -1);
    }
    // The label must exist before setContentSize below, since that call is what positions it.
    _label = Label::createWithSystemFont("", _fontName, _fontSize);
    if (_label) {
        _label->setAnchorPoint(Vec2(0.0f, 0.5f));
        Node::addChild(_label.get(), 1);
    }
    setContentSize(size);
    refreshLabel();
    return true;
}

void EditBox::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    if (_background)
        _background->setContentSize(size);
    if (_label)
        _label->setPosition(TEXT_PADDING, size.height / 2);
}

void EditBox::setVisible(bool visible)
{
    Node::setVisible(visible);
    if (!visible)
        detachWithIME();
}

void EditBox::setText(const std::string& text)
{
    // Splitting and rejoining stores the text in the same units that getTextLength counts. The
    // delegate is not told: notifyChanged runs for insertText and deleteBackward, not for text set
    // by code.
    _text = joined(Utf8::characters(text));
    refreshLabel();
}

int EditBox::getTextLength() const
{
    // Counts characters, not bytes: "né" takes three bytes but has length 2.
    return static_cast<int>(Utf8::characters(_text).size());
}

void EditBox::setPlaceHolder(const std::string& text)
{
    _placeHolder = joined(Utf8::characters(text));
    refreshLabel();
}

void EditBox::setFont(const std::string& fontName, float fontSize)
{
    _fontName = fontName;
    _fontSize = fontSize;
    refreshLabel();
}

void EditBox::setFontName(const std::string& fontName)
{
    setFont(fontName, _fontSize);
}

void EditBox::setFontSize(float fontSize)
{
    setFont(_fontName, fontSize);
}

void EditBox::setFontColor(const Color3B& color)
{
    setFontColor(Color4B(color, 255));
}

void EditBox::setFontColor(const Color4B& color)
{
    _fontColor = color;
    refreshLabel();
}

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize)
{
    _placeholderFontName = fontName;
    _placeholderFontSize = fontSize;
    refreshLabel();
}

void EditBox::setPlaceholderFontName(const std::string& fontName)
{
    setPlaceholderFont(fontName, _placeholderFontSize);
}

void EditBox::setPlaceholderFontSize(float fontSize)
{
    setPlaceholderFont(_placeholderFontName, fontSize);
}

void EditBox::setPlaceholderFontColor(const Color3B& color)
{
    setPlaceholderFontColor(Color4B(color, 255));
}

void EditBox::setPlaceholderFontColor(const Color4B& color)
{
    _placeholderFontColor = color;
    refreshLabel();
}

void EditBox::setInputFlag(InputFlag flag)
{
    _inputFlag = flag;
    refreshLabel();
}

void EditBox::setEnabled(bool enabled)
{
    _enabled = enabled;
    if (!enabled)
        detachWithIME();
}

void EditBox::refreshLabel()
{
    if (!_label)
        return;
    // An empty box shows the placeholder in its own font and colour, unmasked even when the input
    // flag is PASSWORD.
    if (_text.empty()) {
        _label->setSystemFontName(_placeholderFontName);
        _label->setSystemFontSize(_placeholderFontSize);
        _label->setTextColor(_placeholderFontColor);
        _label->setString(_placeHolder);
        return;
    }
    _label->setSystemFontName(_fontName);
    _label->setSystemFontSize(_fontSize);
    _label->setTextColor(_fontColor);
    // One asterisk per character, so "né" shows two. _text itself stays unmasked.
    if (_inputFlag == InputFlag::PASSWORD)
        _label->setString(std::string(static_cast<std::size_t>(getTextLength()), '*'));
    else
        _label->setString(_text);
}

// The previous holder reports the end of its editing before this box reports the beginning.
// Nothing happens if this box already has the focus or is disabled.
void EditBox::attachWithIME()
{
    if (s_focused == this || !_enabled)
        return;
    // The delegate may drop the last outside reference to this box during the callbacks, so one is
    // held here until the method returns.
    RefPtr<EditBox> keep(this);
    if (s_focused)
        s_focused->detachWithIME();
    s_focused = this;
    if (_delegate)
        _delegate->editBoxEditingDidBegin(this);
}

void EditBox::detachWithIME()
{
    if (s_focused != this)
        return;
    RefPtr<EditBox> keep(this);
    // Cleared before the callback, so a delegate that calls detachWithIME again returns at once
    // and gets no second end event.
    s_focused = nullptr;
    if (_delegate)
        _delegate->editBoxEditingDidEnd(this);
}

EditBox* EditBox::getFocused()
{
    return s_focused;
}

void EditBox::notifyChanged()
{
    refreshLabel();
    if (_delegate)
        _delegate->editBoxTextChanged(this, _text);
}

// Appends at the end of the text and returns true if a character was added or a line break was
// taken as the return key. However many characters go in, the delegate gets one change event.
bool EditBox::insertText(const std::string& utf8)
{
    if (!isEditing())
        return false;
    RefPtr<EditBox> keep(this);
    // Characters that may still be added; -1 stands for no limit.
    int room = _maxLength > 0 ? _maxLength - getTextLength() : -1;
    bool added = false;
    bool returned = false;
    for (const std::string& c : Utf8::characters(utf8)) {
        // Outside ANY mode a line break acts as the return key, and whatever follows it in the
        // input is dropped.
        if ((c == "\n" || c == "\r") && _inputMode != InputMode::ANY) {
            returned = true;
            break;
        }
        // Goes on instead of stopping, so that a later line break is still seen. With a limit of 5
        // and "abc" in the box, "defg\n" adds "de", skips "fg" and then presses return.
        if (room == 0)
            continue;
        _text += c;
        added = true;
        if (room > 0)
            --room;
    }
    if (added)
        notifyChanged();
    // The change callback may have taken the focus away; then no return is reported.
    if (returned && isEditing())
        pressReturn();
    return added || returned;
}

bool EditBox::deleteBackward()
{
    if (!isEditing() || _text.empty())
        return false;
    RefPtr<EditBox> keep(this);
    // Steps back from the last byte to the byte that starts the last character. For "aé", bytes 61
    // C3 A9, end goes from 2 to 1 and the erase leaves "a".
    std::size_t end = _text.size() - 1;
    while (end > 0 && isContinuation(static_cast<unsigned char>(_text[end])))
        --end;
    _text.erase(end);
    notifyChanged();
    return true;
}

bool EditBox::pressReturn()
{
    if (!isEditing())
        return false;
    RefPtr<EditBox> keep(this);
    // The delegate hears that editing ended before it hears of the return, so it can focus another
    // box from editBoxReturn without this call undoing it.
    detachWithIME();
    if (_delegate)
        _delegate->editBoxReturn(this);
    return true;
}

bool EditBox::onTouchBegan(Touch* touch, Event*)
{
    return _enabled && HitTest::isTouchableAt(this, touch->getLocation());
}

void EditBox::onTouchEnded(Touch* touch, Event*)
{
    // The finger has to lift inside the box; sliding off it first leaves the focus as it was.
    if (_enabled && HitTest::contains(this, touch->getLocation()))
        attachWithIME();
}

void EditBox::onEnter()
{
    Node::onEnter();
    TouchHandlers::attach(_listener, this, true);
}

void EditBox::onExit()
{
    detachWithIME();
    TouchHandlers::detach(this, _listener);
    Node::onExit();
}

std::string EditBox::describe() const
{
    std::ostringstream out;
    out << "EditBox name=" << _name << " tag=" << _tag << " pos=(" << _position.x << "," << _position.y
        << ") text=\"" << _text << "\"" << (isEditing() ? " editing" : "");
    return out.str();
}

} // namespace engine
