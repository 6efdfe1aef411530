#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/MenuHeaderItem.h"

namespace MainMenu {

// Makes the home header's root (MenuHeaderItem::create) with the properties of a layer.
using MenuHeaderItemLoader = common::LayoutLoader<MenuHeaderItem>;

} // namespace MainMenu
