#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/CharacterPhotoItems.h"

#include "engine/layout/NodeLoader.h"

namespace Character {

// Makes the photo card's root (CharacterPhotoItems::create) with the properties of a node.
using CharacterPhotoItemsLoader = common::LayoutLoader<CharacterPhotoItems, engine::NodeLoader>;

} // namespace Character
