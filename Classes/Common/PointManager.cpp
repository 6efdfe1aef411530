#include "Common/PointManager.h"

#include "Common/DataManager.h"
#include "engine/events/NotificationCenter.h"
#include "engine/storage/KeyValueStore.h"

#include <limits>

namespace common {

// The balance is the store's "simUserPointCount", the point count of DataManager.

int PointManager::getPoint()
{
    return DataManager::getInstance()->getPointCount();
}

void PointManager::setPoint(int count)
{
    DataManager::getInstance()->setPoint(count < 0 ? 0 : count);
}

bool PointManager::setUsePoint(int amount)
{
    if (amount < 0)
        return false;
    engine::KeyValueStore::Batch batch;
    DataManager* data = DataManager::getInstance();
    const int balance = data->getPointCount();
    if (balance < amount)
        return false;
    data->setPoint(balance - amount);
    return true;
}

void PointManager::setAddPoint(int amount)
{
    if (amount <= 0)
        return;
    engine::KeyValueStore::Batch batch;
    DataManager* data = DataManager::getInstance();
    const long long sum = static_cast<long long>(data->getPointCount()) + amount;
    data->setPoint(sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(sum));
}

void PointManager::postPointUpdateNotification()
{
    engine::NotificationCenter::getInstance().postNotification("point_update");
}

void PointManager::initNotification(int, bool) {}

} // namespace common
