/*
 * Ties a Ref's count to scope: copying a non-null handle adds one reference and destroying it
 * drops one, while moves and swaps leave the count alone.
 */
#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <utility>

namespace engine {

// Owning handle: retains on acquire, releases on reset or destruction.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : _p(p) { if (_p) _p->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
    ~RefPtr() { if (_p) _p->release(); }
    // Taking o by value retains the new object before the old one is released by o's destructor,
    // so self-assignment cannot delete it early.
    RefPtr& operator=(RefPtr o) noexcept { std::swap(_p, o._p); return *this; }

    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    bool operator==(std::nullptr_t) const { return _p == nullptr; }
    bool operator==(const RefPtr& o) const { return _p == o._p; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(_p, o._p); }

private:
    T* _p = nullptr;
};

} // namespace engine
