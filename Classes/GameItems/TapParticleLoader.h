#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/TapParticle.h"

#include "engine/layout/NodeLoader.h"

namespace Character {

// Makes the tap particle's root (TapParticle::create) with the properties of a node.
using TapParticleLoader = common::LayoutLoader<TapParticle, engine::NodeLoader>;

} // namespace Character
