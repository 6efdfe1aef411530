#include "FuzzTargets.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"

#include <string>

namespace fuzz {

// A layout text read with the engine's loaders; sub-layouts and sheets come from the game's
// resources.
int layout(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto* reader = engine::LayoutReader::create(engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    reader->retain();
    if (engine::Node* root = reader->readNodeGraphFromString(text, "fuzz.ccbi", nullptr, engine::Size(640, 1136))) {
        root->retain();
        root->release();
    }
    reader->release();
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}

} // namespace fuzz
