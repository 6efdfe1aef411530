#pragma once

namespace common {

// The player's point balance, the currency of the item shop: one stored count, 0 in a new
// installation, written durably at every change and never below 0 through these functions.
//
// Static functions. Any thread; a change is one store transaction, so two threads that spend
// at once cannot both spend the same points.
class PointManager {
public:
    PointManager() = delete;

    static int getPoint();
    // Balance := count, or 0 when count is negative.
    static void setPoint(int count);
    // Spends amount: false, changing nothing, when the balance is smaller (or amount is
    // negative); else the balance goes down by amount and true.
    static bool setUsePoint(int amount);
    // Balance += amount; a negative amount changes nothing, and the balance stops at the
    // largest int.
    static void setAddPoint(int amount);
    // Posts "point_update" with no object.
    static void postPointUpdateNotification();
    // Does nothing.
    static void initNotification(int unused, bool unusedFlag);
};

} // namespace common
