#pragma once

#include "Common/LayoutLoader.h"
#include "Common/Typewriter/CCBTypewriter.h"

namespace Typewriter {

// Makes the scenario layout's root (CCBTypewriter::create) with the properties of a layer.
using CCBTypewriterLoader = common::LayoutLoader<CCBTypewriter>;

} // namespace Typewriter
