#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/LimeItems/TalkDetailFooter.h"

namespace Lime {

// Makes the answer bar's root (TalkDetailFooter::create) with the properties of a layer.
using TalkDetailFooterLoader = common::LayoutLoader<TalkDetailFooter>;

} // namespace Lime
