#pragma once

#include <string>

namespace engine {

class EditBox;

// Told about an edit box's editing, on the main thread. Every call has an empty default.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    // The box became the focused one.
    virtual void editBoxEditingDidBegin(EditBox* editBox);
    // The box lost the focus (return key, another box focused, or the box left the stage).
    virtual void editBoxEditingDidEnd(EditBox* editBox);
    // The text changed by typing or deleting (not by setText).
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text);
    // The return key was pressed; comes after editBoxEditingDidEnd.
    virtual void editBoxReturn(EditBox* editBox);
};

} // namespace engine
