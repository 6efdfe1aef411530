/*
 * Forwards a reward to PointManager, which rejects negative amounts.
 */
#include "Common/RewardObserver.h"

#include "Common/PointManager.h"

namespace common {

bool RewardObserver::getRewardPoint(int amount)
{
    return PointManager::setAddPoint(amount);
}

} // namespace common
