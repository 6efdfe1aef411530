/*
 * Postpones releases: Ref::autorelease queues an object here, and clear() later gives up one
 * reference for each entry, so an object queued twice is released twice.
 */
#include "engine/base/AutoreleasePool.h"

#include "engine/base/MainThread.h"
#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance()
{
    // Never destroyed: objects still waiting in it at exit stay reachable, not leaked.
    static AutoreleasePool* pool = new AutoreleasePool;
    return *pool;
}

void AutoreleasePool::addObject(Ref* object)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (object)
        _objects.push_back(object);
}

void AutoreleasePool::clear()
{
    ENGINE_ASSERT_MAIN_THREAD();
    while (!_objects.empty()) {
        std::vector<Ref*> objects;
        // Emptying the member first lets a destructor triggered by release() queue more objects
        // without invalidating the loop; the outer while then drains those too.
        objects.swap(_objects);
        for (Ref* object : objects)
            object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

} // namespace engine
