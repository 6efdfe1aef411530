#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/MainMovieBtnItem.h"

#include "engine/layout/NodeLoader.h"

namespace MainMenu {

// Makes the video button's root (MainMovieBtnItem::create) with the properties of a node.
using MainMovieBtnItemLoader = common::LayoutLoader<MainMovieBtnItem, engine::NodeLoader>;

} // namespace MainMenu
