#pragma once

#include "Common/LayoutLoader.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"

#include <string>

namespace common {

// The one call behind the creators of layout-backed classes. Main thread.
struct LayoutCreator {
    // Reads `file` ("ccbItems/X.ccbi") with a fresh library of the default loaders and L
    // registered under `nodeName`, keeps the document's animation manager in the root
    // (T::setAnimationManager) and plays `timeline` when one is given. `owner` (not retained)
    // takes the members and handlers the file gives to the owner.
    // Returns the root (autoreleased: whoever adds it owns it), or null with a log line when
    // the file cannot be read (the reader's line) or its root is no T.
    template <typename T, typename L = LayoutLoader<T>>
    static T* create(const std::string& nodeName, const std::string& file, const char* timeline = nullptr,
                     engine::Ref* owner = nullptr)
    {
        auto* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->registerNodeLoader(nodeName, L::loader());
        auto* reader = engine::LayoutReader::create(library);
        engine::Node* root = reader->readNodeGraphFromFile(file, owner);
        if (!root)
            return nullptr;
        auto* object = dynamic_cast<T*>(root);
        if (!object) {
            engine::log("LayoutCreator: %s: the root is not made by the \"%s\" loader", file.c_str(),
                        nodeName.c_str());
            return nullptr;
        }
        object->setAnimationManager(engine::AnimationManager::getFromNode(root));
        if (timeline)
            object->runTimeline(timeline);
        return object;
    }
};

} // namespace common
