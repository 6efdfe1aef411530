#pragma once

#include "Common/ItemType.h"

#include <string>

namespace ItemShop {

// The page the item dialog shows, each by its timeline.
enum DialogTypeStatus : int {
    UseConfirmation = 0, // "UseConfirmationTimeline", the use text
    UseComp = 1,         // "UseCompTimeline", the use text
    BuyConfirmation = 2, // "BuyConfirmationTimeline", the buy text
    BuyComp = 3,         // "BuyCompTimeline", the buy text
};

// What the point shop hands to its item dialog: which item, at which price, whether to buy or
// use it, and the text and picture to show. A plain value.
struct itemBuyAndUseKey {
    itemBuyAndUseKey(int targetId, int price, SimSettingConst::ItemType itemType, DialogTypeStatus status,
                     const std::string& text, const std::string& image, int pack = -1)
        : targetId(targetId), price(price), itemType(itemType), status(status), text(text), image(image), pack(pack)
    {
    }

    // The relation id (1 to 8) of a character's item, else 0.
    int targetId;
    // Points: the price to pay for a buy; the table price (not charged) for a use.
    int price;
    SimSettingConst::ItemType itemType;
    // The page the dialog opens on (the shop gives BuyConfirmation or UseConfirmation).
    DialogTypeStatus status;
    // The page's body text.
    std::string text;
    // The sprite-frame name of the item's picture.
    std::string image;
    // For a buy of stamina items: which pack of ItemRules (0, 1, 2); -1 for every other item.
    int pack;
};

} // namespace ItemShop
