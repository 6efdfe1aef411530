/*
 * Makes a tap particle by naming the class, its loader, the root node's name and the layout file.
 */
#include "GameItems/TapParticleCreator.h"

#include "Common/LayoutCreator.h"
#include "GameItems/TapParticle.h"
#include "GameItems/TapParticleLoader.h"

namespace Character {

TapParticle* TapParticleCreator::createItem()
{
    return common::LayoutCreator::create<TapParticle, TapParticleLoader>("tapNode", "ccbItems/TapParticle.ccbi");
}

} // namespace Character
