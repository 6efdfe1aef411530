#pragma once

#include <string>

namespace engine {

// Told when a timeline of an AnimationManager has played to its end. Not retained by the
// manager. Main thread.
class AnimationManagerDelegate {
public:
    virtual ~AnimationManagerDelegate() = default;
    // Called at the end of every timeline, chained ones included, before the chained
    // timeline starts. Not called for a timeline that another run replaced.
    virtual void completedAnimationSequenceNamed(const std::string& name) = 0;
};

} // namespace engine
