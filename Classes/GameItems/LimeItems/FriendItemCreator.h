#pragma once

#include "engine/base/VariantValue.h"

namespace Lime {

class FriendItem;

// Builds friend rows from "ccbItems/LimeFriendItem.ccbi". Main thread.
class FriendItemCreator {
public:
    FriendItemCreator() = delete;

    // A row for the character's dictionary (an entry of the character list), unattached and
    // autoreleased, holding the layout's animation manager; null when the layout cannot be read.
    static FriendItem* createItem(const engine::VariantMap& characterEntry);
};

} // namespace Lime
