#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/ItemShopItems.h"

#include "engine/layout/NodeLoader.h"

namespace ItemShop {

// Makes the item row's root (ItemShopItems::create) with the properties of a node.
using ItemShopItemsLoader = common::LayoutLoader<ItemShopItems, engine::NodeLoader>;

} // namespace ItemShop
