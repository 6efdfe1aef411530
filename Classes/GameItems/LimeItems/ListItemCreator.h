#pragma once

#include "engine/base/VariantValue.h"

namespace Lime {

class ListItem;

// Builds talk-list rows from "ccbItems/LimeTalkItem.ccbi" (node name "listItemNode"). Each
// returns the row autoreleased (whoever adds it owns it), holding a copy of its record, or
// null with the reader's log line when the layout cannot be read. The row fills itself when
// it comes on stage. Main thread.
class ListItemCreator {
public:
    ListItemCreator() = delete;

    // A character row: the character's entry of "GameText/CharacterList.plist" and its
    // relation id.
    static ListItem* createCharaItem(const engine::VariantMap& character, int relationTag);
    // A cross-promotion row (an entry picked by ZedeVuv::ZedeVuvListText).
    static ListItem* createZedeVuvItem(const engine::VariantMap& entry);
    // A native-ad row ("linkUrl", "imgUrl", "title", "text").
    static ListItem* createAdsItem(const engine::VariantMap& record);
};

} // namespace Lime
