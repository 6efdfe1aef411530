#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/LimeItems/ListItem.h"

namespace Lime {

// Makes a talk-list row's root (ListItem::create) with the properties of a layer.
using ListItemLoader = common::LayoutLoader<ListItem>;

} // namespace Lime
