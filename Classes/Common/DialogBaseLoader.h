#pragma once

#include "Common/DialogBase.h"
#include "Common/LayoutLoader.h"

#include "engine/layout/LayerLoader.h"

namespace common {

// Makes the root of the standard dialog's layout: a DialogBase, with the properties of a layer.
using DialogBaseLoader = LayoutLoader<DialogBase, engine::LayerLoader>;

} // namespace common
