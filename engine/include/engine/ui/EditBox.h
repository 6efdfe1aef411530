#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class EditBoxDelegate;
class Event;
class EventListenerTouchOneByOne;
class Label;
class Scale9Sprite;
class Touch;

// A one-box text field. Tapping it (a touch that begins and ends on it) makes it the focused
// box; at most one box is focused at a time. The host's keyboard types into the focused box
// through insertText / deleteBackward / pressReturn. The text is UTF-8; the maximum length
// counts characters (code points), not bytes, and limits typing. While the text is empty
// the placeholder shows. The background (Scale9Sprite) fills the box; the text is a label
// inside it, left aligned and vertically centred. Anchor (0.5, 0.5). The delegate is not
// retained: it must outlive the box or be cleared. Main thread.
class EditBox : public Node {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag { PASSWORD, SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO };

    // Autoreleased; null when init fails. The background may be null.
    static EditBox* create(const Size& size, Scale9Sprite* background);

    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background);

    // Sets the text as given (invalid UTF-8 bytes are dropped; the maximum length is not
    // applied). Calls no delegate.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    // Number of characters in the text.
    int getTextLength() const;

    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return _placeHolder; }

    // fontName: a font file or any name for the default font; size in design points.
    void setFont(const std::string& fontName, float fontSize);
    void setFontName(const std::string& fontName);
    void setFontSize(float fontSize);
    void setFontColor(const Color3B& color);
    void setFontColor(const Color4B& color);
    void setPlaceholderFont(const std::string& fontName, float fontSize);
    void setPlaceholderFontName(const std::string& fontName);
    void setPlaceholderFontSize(float fontSize);
    void setPlaceholderFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color4B& color);

    // Characters; 0 or less: no limit.
    void setMaxLength(int maxLength) { _maxLength = maxLength; }
    int getMaxLength() const { return _maxLength; }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    // PASSWORD shows one "*" per character.
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }

    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    // Focus. attachWithIME makes this the focused box (ending the editing of the one before)
    // and calls editBoxEditingDidBegin; detachWithIME ends editing and calls
    // editBoxEditingDidEnd. Both do nothing when already in that state.
    void attachWithIME();
    void detachWithIME();
    bool isEditing() const { return getFocused() == this; }
    // The focused box, or null.
    static EditBox* getFocused();

    // Keyboard entry points for the focused box. insertText appends the characters that fit
    // under the maximum length (invalid bytes dropped) and calls editBoxTextChanged when
    // something was added; a line break ends editing like the return key in every mode but
    // ANY. deleteBackward removes the last character. pressReturn ends editing
    // (editBoxEditingDidEnd) and calls editBoxReturn. Each returns false when the box is not
    // being edited or nothing changed.
    bool insertText(const std::string& utf8);
    bool deleteBackward();
    bool pressReturn();

    // The label showing the text or the placeholder (tests).
    Label* getTextLabel() const { return _label.get(); }
    Scale9Sprite* getBackground() const { return _background.get(); }

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);

    void setContentSize(const Size& size) override;
    // Hiding the box ends its editing.
    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    std::string describe() const override;

protected:
    EditBox();
    ~EditBox() override;

    void refreshLabel();
    void notifyChanged();

    RefPtr<Scale9Sprite> _background;
    RefPtr<Label> _label;
    RefPtr<EventListenerTouchOneByOne> _listener;
    EditBoxDelegate* _delegate = nullptr;
    std::string _text;
    std::string _placeHolder;
    std::string _fontName;
    float _fontSize = 20.0f;
    Color4B _fontColor = Color4B::WHITE;
    std::string _placeholderFontName;
    float _placeholderFontSize = 20.0f;
    Color4B _placeholderFontColor{128, 128, 128, 255};
    int _maxLength = 0;
    InputMode _inputMode = InputMode::ANY;
    InputFlag _inputFlag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    bool _enabled = true;
};

} // namespace engine
