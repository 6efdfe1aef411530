#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"

#include <string>

// The place of the call, for LayoutBinding::member's log line.
#define LAYOUT_SOURCE __FILE__, __func__, __LINE__

namespace common {

// What every layout-backed class of the game shares: reading its layout file with its own
// loader, keeping its named members, and handing out its button handlers. Main thread.
//
// A class follows the same few steps:
//   creator:  auto* x = LayoutBinding::read<X, XLoader>("nodeName", "ccbItems/X.ccbi");
//   members:  if (name == "frame") return LayoutBinding::member(node, name, _frame, LAYOUT_SOURCE);
//   handlers: if (name == "onClose") return LayoutBinding::control(this, &X::onClose);
class LayoutBinding {
public:
    LayoutBinding() = delete;

    // Reads the layout file with a fresh library of the default loaders and L registered under
    // nodeName; the file's root must be made by L. The root as a T (autoreleased, owned by
    // whoever adds it to the scene; its document's animation manager is
    // engine::AnimationManager::getFromNode(root)), or null when the read fails (the reader's
    // log line) or the root is no T (one more line). `owner` (not retained) takes the members
    // and handlers the file gives to the owner.
    template <typename T, typename L>
    static T* read(const std::string& nodeName, const std::string& file, engine::Ref* owner = nullptr)
    {
        auto* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->registerNodeLoader(nodeName, L::loader());
        auto* reader = engine::LayoutReader::create(library);
        engine::Node* root = reader->readNodeGraphFromFile(file, owner);
        if (!root)
            return nullptr;
        auto* object = dynamic_cast<T*>(root);
        if (!object)
            logWrongRoot(file, nodeName);
        return object;
    }

    // Keeps `node` in `member` as a T, retained; the node held before is released, and the
    // same node twice is kept once. A node that is missing or no T leaves the member empty and
    // logs one line naming the member and the source file, function and line of the call.
    // Always true: the name was the class's own. With T = engine::Node (or engine::Ref) any
    // node is kept as it came.
    template <typename T>
    static bool member(engine::Ref* node, const std::string& name, T*& member, const char* file,
                       const char* function, int line)
    {
        T* typed = dynamic_cast<T*>(node);
        if (!typed)
            logBadMember(name, file, function, line);
        else if (typed == member)
            return true;
        else
            typed->retain();
        if (member)
            member->release();
        member = typed;
        return true;
    }

    // A control handler that calls target->handler(sender, controlEvent). The target is not
    // retained: the handler is bound to a node of the target's own tree.
    template <typename T>
    static engine::ControlCallback control(T* target, void (T::*handler)(engine::Ref*, unsigned))
    {
        return [target, handler](engine::Ref* sender, unsigned controlEvent) { (target->*handler)(sender, controlEvent); };
    }

    // A timeline callback that calls target->handler(node); same rules.
    template <typename T>
    static engine::CallFuncCallback callFunc(T* target, void (T::*handler)(engine::Node*))
    {
        return [target, handler](engine::Node* node) { (target->*handler)(node); };
    }

private:
    static void logBadMember(const std::string& name, const char* file, const char* function, int line);
    static void logWrongRoot(const std::string& file, const std::string& nodeName);
};

} // namespace common
