#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/MenuButtonItem.h"

namespace MainMenu {

// Makes the home menu's root (MenuButtonItem::create) with the properties of a layer.
using MenuButtonItemLoader = common::LayoutLoader<MenuButtonItem>;

} // namespace MainMenu
