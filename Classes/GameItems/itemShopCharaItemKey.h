#pragma once

#include <string>

namespace ItemShop {

// The state of one character's row in the point shop: that character's answer-reveal item.
// A plain value.
struct itemShopCharaItemKey {
    itemShopCharaItemKey(bool owned, bool used, int relationId, int price, const std::string& title,
                         const std::string& countText, const std::string& icon)
        : owned(owned), used(used), relationId(relationId), price(price), title(title), countText(countText),
          icon(icon)
    {
    }

    // The item is held, and is in use.
    bool owned;
    bool used;
    // The character (1 to 8).
    int relationId;
    // Points, item 3's "itemPay".
    int price;
    // Item 3's "title" filled with the character's relation name.
    std::string title;
    // "1个" while held and not in use, else "0个".
    std::string countText;
    // The character's messenger icon, a sprite-frame name.
    std::string icon;
};

} // namespace ItemShop
