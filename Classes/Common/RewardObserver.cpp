#include "Common/RewardObserver.h"

#include "Common/PointManager.h"

namespace common {

void RewardObserver::getRewardPoint(int amount)
{
    PointManager::setAddPoint(amount);
}

} // namespace common
