#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// The one pool of autoreleased objects, drained by the director at the end of each frame
// (and by tests by hand). Main thread only.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object added so far, including those added while clearing.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

} // namespace engine
