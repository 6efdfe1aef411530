#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutValue.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SelectorResolver.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Node;

// Reads a layout file (our JSON layout format, see docs/layout-format.md; the game names the
// files "ccbItems/X.ccbi") into a node tree. The whole tree is built first; then members are
// assigned, handlers bound, NodeLoaderListener::onNodeLoaded called and the auto-play
// timeline started. Any failure (a missing or malformed file, an unknown class, a loader
// that makes no node, a sub-layout that fails) writes a log line and returns null, before any
// member or handler reaches the owner. Make one reader per read (create, read, let it go:
// it is autoreleased). Main thread.
class LayoutReader : public Ref {
public:
    // Who a member, handler or timeline callback of the file belongs to.
    enum class TargetKind { None, DocumentRoot, Owner };

    // An autoreleased reader over the library (retained).
    static LayoutReader* create(NodeLoaderLibrary* library);

    // The root node (autoreleased; its document's AnimationManager is its user object) or
    // null. `owner` (not retained) takes the members and handlers the file assigns to the
    // owner. Positions and sizes given in percent of the parent count, for the root, from
    // the root container size.
    Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner = nullptr);
    Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner, const Size& parentSize);
    // The same from text already in memory; `fileName` names it in log lines and resolves
    // nothing.
    Node* readNodeGraphFromString(const std::string& text, const std::string& fileName, Ref* owner,
                                  const Size& parentSize);

    // The animation manager of the last read's document; null before a read or after a failed
    // one. Owned by the document root (retain it to keep it).
    AnimationManager* getAnimationManager() const;
    NodeLoaderLibrary* getNodeLoaderLibrary() const;
    Ref* getOwner() const;
    // The size the root's percent units count from; by default the director's window size.
    void setRootContainerSize(const Size& size);
    Size getRootContainerSize() const;

    // For node loaders during a read.
    // The file being read ("ccbItems/X.ccbi") and the root of its document so far.
    const std::string& getCurrentFileName() const;
    Node* getDocumentRoot() const;
    // The parent size used for the node being loaded (its parent's content size, or the root
    // container size).
    Size getParentSize(Node* parent) const;
    // Keeps how a node's position is measured, for its position keyframes.
    void setPositionSpec(Node* node, const LayoutValue::PositionSpec& spec);
    // Binds a handler once the tree is built: the name is resolved through the target's
    // SelectorResolver and `bind` is called with the callback (not called when it stays
    // unresolved, which logs).
    void deferMenuItemSelector(const std::string& selectorName, TargetKind target,
                               std::function<void(const MenuItemCallback&)> bind);
    void deferControlSelector(const std::string& selectorName, TargetKind target,
                              std::function<void(const ControlCallback&)> bind);
    // "docRoot"/"documentRoot", "owner" or "none".
    static bool toTargetKind(const VariantValue& value, TargetKind& out);

protected:
    LayoutReader();
    ~LayoutReader() override;

private:
    // Loads a sheet into the sprite-frame cache; false (and a log line) when it cannot.
    static bool loadSpriteSheet(const std::string& plist);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
