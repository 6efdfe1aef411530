/*
 * Reads and changes the stored point balance through DataManager, clamping at both ends of the
 * range. Spending and adding open a batch before they read the balance, so the read, the check and
 * the write belong to one transaction.
 */
#include "Common/PointManager.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "engine/events/NotificationCenter.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace common {

// The balance is the store's "simUserPointCount", the point count of DataManager.

int PointManager::getPoint()
{
    return std::max(DataManager::getInstance()->getPointCount(), 0);
}

bool PointManager::setPoint(int count)
{
    return DataManager::getInstance()->setPoint(std::max(count, 0));
}

bool PointManager::setUsePoint(int amount)
{
    if (amount < 0)
        return false;
    engine::KeyValueStore::Batch batch;
    const int balance = getPoint();
    // With a balance of 30, spending 50 stops here before anything is written; spending 30 goes on
    // and leaves 0.
    if (balance < amount)
        return false;
    DataManager::getInstance()->setPoint(balance - amount);
    // The result of setPoint is not looked at because the commit reports whether the write was
    // stored.
    return batch.commit();
}

bool PointManager::setAddPoint(int amount)
{
    if (amount < 0)
        return false;
    if (amount == 0)
        return true;
    engine::KeyValueStore::Batch batch;
    DataManager::getInstance()->setPoint(CommFunc::addClamped(getPoint(), amount));
    return batch.commit();
}

void PointManager::postPointUpdateNotification()
{
    engine::NotificationCenter::getInstance().postNotification("point_update");
}

void PointManager::initNotification(int, bool) {}

} // namespace common
