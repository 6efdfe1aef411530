#pragma once

#include <atomic>

namespace engine {

// Base of every reference-counted engine object. A new object starts with one reference,
// owned by its creator; `create` functions hand that reference to the autorelease pool.
// retain/release may run on any thread; autorelease only on the main thread.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; deletes the object when none is left.
    void release();
    // Hands one reference to the current frame's pool, released when the frame ends.
    Ref* autorelease();
    unsigned getReferenceCount() const;

protected:
    Ref();

private:
    std::atomic<unsigned> _referenceCount{1};
};

} // namespace engine
