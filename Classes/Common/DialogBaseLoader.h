#pragma once

#include "engine/layout/LayerLoader.h"

namespace common {

// Makes the root of the standard dialog's layout: a DialogBase, with the properties of a layer.
class DialogBaseLoader : public engine::LayerLoader {
public:
    // Autoreleased.
    static DialogBaseLoader* loader();

    // common::DialogBase::create(); null when it fails.
    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;

protected:
    DialogBaseLoader() = default;
};

} // namespace common
