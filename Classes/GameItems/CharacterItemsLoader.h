#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/CharacterItems.h"

#include "engine/layout/NodeLoader.h"

namespace Character {

// Makes the full figure's root (CharacterItems::create) with the properties of a node.
using CharacterItemsLoader = common::LayoutLoader<CharacterItems, engine::NodeLoader>;

} // namespace Character
