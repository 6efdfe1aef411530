#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/LimeItems/FooterItem.h"

namespace Lime {

// Makes the tab bar's root (FooterItem::create) with the properties of a layer.
using FooterItemLoader = common::LayoutLoader<FooterItem>;

} // namespace Lime
