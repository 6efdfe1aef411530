#pragma once

namespace common {

// Adds a reward to the player's point balance. Any thread.
class RewardObserver {
public:
    RewardObserver() = delete;

    // Balance += amount, as common::PointManager::setAddPoint: false when not stored.
    static bool getRewardPoint(int amount);
};

} // namespace common
