#pragma once

namespace ItemShop {

// The rules of the point shop that its rows and its dialog share, so that what a row offers
// is exactly what the dialog grants: the stamina packs and the limit of stamina-maximum-up
// items. Any thread (the store answers the reads).
class ItemRules {
public:
    ItemRules() = delete;

    // The stamina packs, by index: 1, 6 and 13 items for 1, 5 and 10 times the table price
    // of one item.
    static constexpr int kPackCount = 3;
    // The items a pack holds; 0 for an index outside 0 to 2.
    static int packItems(int pack);
    // The factor of one item's price that a pack costs; 0 outside 0 to 2.
    static int packPriceFactor(int pack);
    // The analytics label of a pack's buy ("itemStamina01", "itemStamina06", "itemStamina13");
    // "" outside 0 to 2.
    static const char* packLabel(int pack);
    // The price of a pack at `onePrice` points an item, stopping at the largest int; 0
    // outside 0 to 2 or for a negative price.
    static int packPrice(int pack, int onePrice);

    // Stamina-maximum-up items over the whole game (the maximum goes 8, 12, 16), and what one
    // adds to the maximum.
    static constexpr int kStaminaUpLimit = 2;
    static constexpr int kStaminaUpStep = 4;
    // Whether one more may be bought with `kept` items bought and not used and `used` used.
    static bool canBuyStaminaUp(int kept, int used);
    // The same from the stored counts.
    static bool canBuyStaminaUp();
};

} // namespace ItemShop
