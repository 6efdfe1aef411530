#pragma once

#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Node.h"

namespace common {

// The node loader of a layout-backed class T: makes T::create() (autoreleased; null when it
// fails) and gives it the properties of Base's node kind (engine::LayerLoader, NodeLoader,
// SpriteLoader...). Loader names stay as aliases:
//   using BadDialogLoader = common::LayoutLoader<BadDialog>;
// Main thread.
template <typename T, typename Base = engine::LayerLoader>
class LayoutLoader : public Base {
public:
    // Autoreleased.
    static LayoutLoader* loader()
    {
        auto* made = new LayoutLoader;
        made->autorelease();
        return made;
    }

    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return T::create(); }

protected:
    LayoutLoader() = default;
};

} // namespace common
