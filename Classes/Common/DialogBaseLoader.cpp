/*
 * Gives the layout reader its root: an autoreleased loader whose createNode makes a DialogBase,
 * ignoring both arguments.
 */
#include "Common/DialogBaseLoader.h"

#include "Common/DialogBase.h"

namespace common {

DialogBaseLoader* DialogBaseLoader::loader()
{
    auto* loader = new DialogBaseLoader;
    loader->autorelease();
    return loader;
}

engine::Node* DialogBaseLoader::createNode(engine::Node*, engine::LayoutReader*)
{
    return DialogBase::create();
}

} // namespace common
