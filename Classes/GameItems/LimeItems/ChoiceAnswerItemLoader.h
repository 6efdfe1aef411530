#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/LimeItems/ChoiceAnswerItem.h"

namespace Lime {

// Makes the answer effect's root (ChoiceAnswerItem::create) with the properties of a layer.
using ChoiceAnswerItemLoader = common::LayoutLoader<ChoiceAnswerItem>;

} // namespace Lime
