#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/ItemShopCharaItem.h"

#include "engine/layout/NodeLoader.h"

namespace ItemShop {

// Makes a character row's root (ItemShopCharaItem::create) with the properties of a node.
using ItemShopCharaItemLoader = common::LayoutLoader<ItemShopCharaItem, engine::NodeLoader>;

} // namespace ItemShop
