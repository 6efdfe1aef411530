#pragma once

#include "engine/base/Ref.h"
#include "engine/base/VariantValue.h"

#include <string>

namespace engine {

class LayoutReader;
class Node;

// Makes the node of one layout entry and applies its properties. The reader picks the
// loader by the entry's "customClass" (when registered) or "class". Game classes derive a
// loader from the loader of their base kind and override createNode; they may also take
// properties of their own by overriding onHandleProperty (and calling the base for the rest).
// Loaders are shared by every entry of a read and keep no state of their own. Main thread.
class NodeLoader : public Ref {
public:
    // An autoreleased loader of plain nodes ("Node").
    static NodeLoader* loader();

    // Makes the node (autoreleased) through createNode; null when that fails.
    virtual Node* loadNode(Node* parent, LayoutReader* reader);

    // Applies one property, in the order the entry gives them. Returns false for a name this
    // loader does not know or a value of the wrong form; the reader then logs the property
    // and goes on. This base takes the properties every node has: "position", "anchor",
    // "size", "scale", "rotation", "opacity", "color", "visible", "tag", "name", "z",
    // "ignoreAnchorPointForPosition", "cascadeOpacity", "cascadeColor".
    virtual bool onHandleProperty(Node* node, Node* parent, const std::string& name,
                                  const VariantValue& value, LayoutReader* reader);

    // Takes a property whose value is a node entry (the reader has built `value` with its
    // subtree; it is autoreleased). False when the name is unknown here.
    virtual bool onHandleNodeProperty(Node* node, Node* parent, const std::string& name, Node* value,
                                      LayoutReader* reader);

    // Adds a child read from the entry's "children", in file order. The base adds it to
    // `node` at the child's own z-order.
    virtual void addLoadedChild(Node* node, Node* child, LayoutReader* reader);

    // Called after all children of `node` are added (before members are assigned).
    virtual void onChildrenLoaded(Node* node, LayoutReader* reader);

    // The node, initialised and autoreleased, or null. `parent` is the node it will be added
    // to (null for a document root).
    virtual Node* createNode(Node* parent, LayoutReader* reader);

protected:
    NodeLoader() = default;
};

} // namespace engine
