#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/LimeItems/ParameterItem.h"

namespace Lime {

// Makes the meter's root (ParameterItem::create) with the properties of a layer.
using ParameterItemLoader = common::LayoutLoader<ParameterItem>;

} // namespace Lime
