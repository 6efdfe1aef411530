/*
 * Builds a row through the shared layout creator, then gives it the record, which must be there
 * before the row enters the stage.
 */
#include "GameItems/QuestItemCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/QuestItem.h"
#include "GameItems/QuestItemLoader.h"

namespace Quest {

QuestItem* QuestItemCreator::createItem(const questItemKey& key)
{
    QuestItem* row = common::LayoutCreator::create<QuestItem, QuestItemLoader>("questItemNode", "ccbItems/QuestItem.ccbi");
    if (!row)
        return nullptr;
    row->setRecord(key);
    return row;
}

} // namespace Quest
