#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/LimeItems/MovieBtnItem.h"

#include "engine/layout/NodeLoader.h"

namespace Lime {

// Makes the video offer button's root (MovieBtnItem::create) with the properties of a node.
using MovieBtnItemLoader = common::LayoutLoader<MovieBtnItem, engine::NodeLoader>;

} // namespace Lime
