/*
 * Gives the edit box events empty default bodies, so a delegate defines just those it needs.
 */
#include "engine/ui/EditBoxDelegate.h"

namespace engine {

void EditBoxDelegate::editBoxEditingDidBegin(EditBox*) {}

void EditBoxDelegate::editBoxEditingDidEnd(EditBox*) {}

void EditBoxDelegate::editBoxTextChanged(EditBox*, const std::string&) {}

void EditBoxDelegate::editBoxReturn(EditBox*) {}

} // namespace engine
