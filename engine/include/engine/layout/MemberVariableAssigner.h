#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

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

    // The one member-binding helper of layout-backed classes. Keeps `node` in `member` as an
    // M (retained; the node held before is let go; the same node twice is kept once). When
    // `node` is null or no M, writes one line
    //   "<file> function:<function> line:<line>: layout member "<name>" is missing or of the wrong kind"
    // and empties the member. Always true: the name was the target's own, so the binding is
    // answered. With M = Node (or Ref) any node is kept as it came.
    template <typename M>
    static bool assignMember(Ref* node, const std::string& name, RefPtr<M>& member, const char* file,
                             const char* function, int line)
    {
        M* typed = dynamic_cast<M*>(node);
        if (!typed)
            engine::log("%s function:%s line:%d: layout member \"%s\" is missing or of the wrong kind", file,
                        function, line, name.c_str());
        if (typed != member.get())
            member = RefPtr<M>(typed);
        return true;
    }
};

} // namespace engine
