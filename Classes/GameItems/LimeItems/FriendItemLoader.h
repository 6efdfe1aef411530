#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/LimeItems/FriendItem.h"

namespace Lime {

// Makes a friend row's root (FriendItem::create) with the properties of a layer.
using FriendItemLoader = common::LayoutLoader<FriendItem>;

} // namespace Lime
