/*
 * Maps class names to the loaders that build them. create() gives an empty library and
 * newDefaultNodeLoaderLibrary() one filled with the built-in loaders; both results are
 * autoreleased. Registering a name again replaces its loader, so custom loaders for built-in names
 * must be registered after the defaults.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/layout/ClippingNodeLoader.h"
#include "engine/layout/ControlButtonLoader.h"
#include "engine/layout/LabelLoader.h"
#include "engine/layout/LayerColorLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MenuItemImageLoader.h"
#include "engine/layout/MenuLoader.h"
#include "engine/layout/ParticleSystemQuadLoader.h"
#include "engine/layout/Scale9SpriteLoader.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary()
{
    auto* library = create();
    library->registerDefaultNodeLoaders();
    return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::create()
{
    auto* library = new NodeLoaderLibrary();
    library->autorelease();
    return library;
}

void NodeLoaderLibrary::registerDefaultNodeLoaders()
{
    registerNodeLoader("Node", NodeLoader::loader());
    registerNodeLoader("Layer", LayerLoader::loader());
    registerNodeLoader("LayerColor", LayerColorLoader::loader());
    registerNodeLoader("Sprite", SpriteLoader::loader());
    // One loader object serves three names, so anything stored in it would be shared by all three.
    LabelLoader* label = LabelLoader::loader();
    registerNodeLoader("Label", label);
    registerNodeLoader("LabelBMFont", label);
    registerNodeLoader("LabelTTF", label);
    registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::loader());
    registerNodeLoader("ParticleSystemQuad", ParticleSystemQuadLoader::loader());
    registerNodeLoader("ClippingNode", ClippingNodeLoader::loader());
    registerNodeLoader("ControlButton", ControlButtonLoader::loader());
    registerNodeLoader("Menu", MenuLoader::loader());
    registerNodeLoader("MenuItemImage", MenuItemImageLoader::loader());
    registerNodeLoader("ScrollView", ScrollViewLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader)
{
    // A null loader removes the name, so a later lookup finds no entry instead of a stored null.
    if (!loader) {
        _loaders.erase(className);
        return;
    }
    // The RefPtr holds the loader beyond the autorelease done in loader().
    _loaders[className] = RefPtr<NodeLoader>(loader);
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className)
{
    _loaders.erase(className);
}

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const
{
    auto it = _loaders.find(className);
    // The pointer is borrowed from the map entry. A name with no entry gives null, with no
    // fallback to "Node".
    return it == _loaders.end() ? nullptr : it->second.get();
}

} // namespace engine
