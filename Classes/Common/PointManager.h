#pragma once

namespace common {

// The player's point balance, the currency of the item shop: one stored count, 0 in a new
// installation, written durably at every change and never below 0 through these functions.
// A change that the store could not write is no change: it returns false and the balance is
// as it was, so nothing may be handed over for it.
//
// Static functions. Any thread; a change is one store transaction, so two threads that spend
// at once cannot both spend the same points. Inside an outer engine::KeyValueStore::Batch a
// true result means "nothing has failed so far"; that Batch's commit decides.
class PointManager {
public:
    PointManager() = delete;

    // The balance; a stored negative count (never written here) reads as 0.
    static int getPoint();
    // Balance := count, or 0 when count is negative. False when not stored.
    static bool setPoint(int count);
    // Spends amount: true when the balance went down by amount and that is stored; false,
    // changing nothing, when the balance is smaller, amount is negative, or the store could
    // not write the new balance. Pay for an item only on true.
    [[nodiscard]] static bool setUsePoint(int amount);
    // Balance += amount, stopping at the largest int: true when stored (0 adds nothing and is
    // true); false, changing nothing, for a negative amount or when the store could not write.
    static bool setAddPoint(int amount);
    // Posts "point_update" with no object.
    static void postPointUpdateNotification();
    // Does nothing.
    static void initNotification(int unused, bool unusedFlag);
};

} // namespace common
