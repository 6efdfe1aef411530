#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a screen's tree, run by the Director. It ignores its anchor for positioning and
// takes the window size (design units) as its content size. Main thread.
class Scene : public Node {
public:
    // An autoreleased scene, or null when init fails.
    static Scene* create();
    bool init() override;

protected:
    Scene();
    ~Scene() override;
};

} // namespace engine
