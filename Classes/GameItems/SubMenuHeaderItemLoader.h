#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/SubMenuHeaderItem.h"

namespace SubMenu {

// Makes the sub header's root (SubMenuHeaderItem::create) with the properties of a layer.
using SubMenuHeaderItemLoader = common::LayoutLoader<SubMenuHeaderItem>;

} // namespace SubMenu
