/*
 * Answers the shop's questions about packs from three tables that share one index, and about
 * stamina-up items from two stored counts. A bad pack index yields 0 or an empty label instead of
 * a read past a table's end.
 */
#include "GameDialog/ItemRules.h"

#include "Common/DataManager.h"

#include <climits>

namespace ItemShop {

namespace {
// The three tables go together by position: index 1 is 6 items for 5 single prices.
constexpr int kPackItems[ItemRules::kPackCount] = {1, 6, 13};
constexpr int kPackFactors[ItemRules::kPackCount] = {1, 5, 10};
constexpr const char* kPackLabels[ItemRules::kPackCount] = {"itemStamina01", "itemStamina06", "itemStamina13"};

bool isPack(int pack)
{
    return pack >= 0 && pack < ItemRules::kPackCount;
}
} // namespace

int ItemRules::packItems(int pack)
{
    return isPack(pack) ? kPackItems[pack] : 0;
}

int ItemRules::packPriceFactor(int pack)
{
    return isPack(pack) ? kPackFactors[pack] : 0;
}

const char* ItemRules::packLabel(int pack)
{
    return isPack(pack) ? kPackLabels[pack] : "";
}

int ItemRules::packPrice(int pack, int onePrice)
{
    if (!isPack(pack) || onePrice < 0)
        return 0;
    // Widened before multiplying, so 300000000 times 10 is computed in full and then cut to
    // INT_MAX.
    const long long price = static_cast<long long>(onePrice) * kPackFactors[pack];
    return price > INT_MAX ? INT_MAX : static_cast<int>(price);
}

bool ItemRules::canBuyStaminaUp(int kept, int used)
{
    // Used items count as well as kept ones: 1 kept and 1 used make 2, and no more may be bought.
    // Negative counts are refused.
    return kept >= 0 && used >= 0 && static_cast<long long>(kept) + used < kStaminaUpLimit;
}

bool ItemRules::canBuyStaminaUp()
{
    auto* data = common::DataManager::getInstance();
    return canBuyStaminaUp(data->isKeepItemStaminaUpAppear(), data->isItemStaminaUpAppear());
}

} // namespace ItemShop
