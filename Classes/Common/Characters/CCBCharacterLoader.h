#pragma once

#include "Common/Characters/CCBCharacter.h"
#include "Common/LayoutLoader.h"

#include "engine/layout/NodeLoader.h"

namespace common {

// Makes a character's art root (CCBCharacter::create) with the properties of a node.
using CCBCharacterLoader = LayoutLoader<CCBCharacter, engine::NodeLoader>;

} // namespace common
