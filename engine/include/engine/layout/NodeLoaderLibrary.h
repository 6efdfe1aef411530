#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoader.h"

#include <map>
#include <string>

namespace engine {

// The loaders of one read, by class name. A creator makes a fresh library for each read,
// so the same name may stand for different classes in different reads. Main thread.
class NodeLoaderLibrary : public Ref {
public:
    // An autoreleased library holding the default loaders: "Node", "Layer", "LayerColor",
    // "Sprite", "LabelBMFont", "LabelTTF", "Scale9Sprite", "ControlButton", "Menu",
    // "MenuItemImage", "ParticleSystemQuad", "ScrollView", "ClippingNode". ("File" entries,
    // sub-layouts, are read by the reader itself.)
    static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();
    // An autoreleased empty library.
    static NodeLoaderLibrary* create();

    void registerDefaultNodeLoaders();
    // Retains the loader; a loader registered before under the name is released.
    void registerNodeLoader(const std::string& className, NodeLoader* loader);
    // Registers a new L (made with L::loader()).
    template <typename L>
    void registerNodeLoader(const std::string& className) { registerNodeLoader(className, L::loader()); }
    void unregisterNodeLoader(const std::string& className);
    // Not retained for the caller; null when none is registered.
    NodeLoader* getNodeLoader(const std::string& className) const;

private:
    NodeLoaderLibrary() = default;
    std::map<std::string, RefPtr<NodeLoader>> _loaders;
};

} // namespace engine
