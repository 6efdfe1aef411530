/*
 * Counts references atomically and deletes the object when the last one goes; autorelease leaves
 * that last step to the pool.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

Ref::Ref() = default;

Ref::~Ref() = default;

void Ref::retain()
{
    _referenceCount.fetch_add(1, std::memory_order_relaxed);
}

void Ref::release()
{
    // Acquire-release order makes other threads' earlier writes to the object visible to the
    // thread that deletes it.
    const unsigned before = _referenceCount.fetch_sub(1, std::memory_order_acq_rel);
    if (before == 0) {
        log("Ref::release: released an object with no reference left");
        return;
    }
    if (before == 1)
        delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

unsigned Ref::getReferenceCount() const
{
    return _referenceCount.load(std::memory_order_relaxed);
}

} // namespace engine
