#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {

// Implemented by objects that take named members from a layout file: the document root
// (a layout-backed class) or the reader's owner. Main thread.
class MemberVariableAssigner {
public:
    virtual ~MemberVariableAssigner() = default;

    // Asked once for every node the layout names as a member, after the whole tree is built,
    // with `target` the object the layout assigns it to (this object, or another one when the
    // same assigner serves several targets). `node` is a Node, or the document's
    // AnimationManager for the name the layout gives it ("mAnimationManager"). Returns true
    // when the name is one of the target's members (even when it could not be kept); false
    // makes the reader log the member as unbound. The node stays owned by the tree: retain
    // what you keep.
    virtual bool onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Ref* node) = 0;

    // Keeps `node` in `member` as a T: retains it and releases the one held before (the same
    // node twice is kept once). When `node` is null or no T, writes the assertion line
    // "<source> function:<function> line:<line>" and leaves the member empty.
    // Returns whether the node was kept.
    template <typename T>
    static bool assignMember(Ref* node, T*& member, const char* source, const char* function, int line)
    {
        T* typed = dynamic_cast<T*>(node);
        if (!typed) {
            engine::log("%s function:%s line:%d", source, function, line);
            if (member) {
                member->release();
                member = nullptr;
            }
            return false;
        }
        if (typed != member) {
            typed->retain();
            if (member)
                member->release();
            member = typed;
        }
        return true;
    }
};

} // namespace engine
