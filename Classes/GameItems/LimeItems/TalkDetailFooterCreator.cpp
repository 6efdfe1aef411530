/*
 * Loads the answer bar through the shared layout creator; the second overload also stores the
 * scenario, which setAnser needs.
 */
#include "GameItems/LimeItems/TalkDetailFooterCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/LimeItems/TalkDetailFooter.h"
#include "GameItems/LimeItems/TalkDetailFooterLoader.h"

namespace Lime {

TalkDetailFooter* TalkDetailFooterCreator::createItem()
{
    return common::LayoutCreator::create<TalkDetailFooter, TalkDetailFooterLoader>(
        "limeHeaderNode", "ccbItems/LimeTalkDetailFooter.ccbi");
}

TalkDetailFooter* TalkDetailFooterCreator::createItem(const engine::VariantMap& record, int relationId)
{
    TalkDetailFooter* footer = createItem();
    // This calls setRecord and not the bar's own createItem, so frames and line heights stay as
    // the layout set them.
    if (footer)
        footer->setRecord(record, relationId);
    return footer;
}

} // namespace Lime
