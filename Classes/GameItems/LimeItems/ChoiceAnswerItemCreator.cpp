/*
 * Asks the shared layout creator for the answer effect's root node, pairing the item class with
 * its loader; the result is passed on unchecked.
 */
#include "GameItems/LimeItems/ChoiceAnswerItemCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/LimeItems/ChoiceAnswerItem.h"
#include "GameItems/LimeItems/ChoiceAnswerItemLoader.h"

namespace Lime {

ChoiceAnswerItem* ChoiceAnswerItemCreator::createItem()
{
    return common::LayoutCreator::create<ChoiceAnswerItem, ChoiceAnswerItemLoader>(
        "choiceNode", "ccbItems/LimeTalkDetailChoiceAnswer.ccbi");
}

} // namespace Lime
