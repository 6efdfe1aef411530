#pragma once

#include "Common/LayoutLoader.h"
#include "GameLayers/Lime/LimeMyPageLayerCcb.h"

namespace Lime {

// Makes the player's page (LimeMyPageLayerCcb::create) with the properties of a layer.
using LimeMyPageLayerLoader = common::LayoutLoader<LimeMyPageLayerCcb>;

} // namespace Lime
