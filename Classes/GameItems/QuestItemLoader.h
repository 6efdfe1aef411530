#pragma once

#include "Common/LayoutLoader.h"
#include "GameItems/QuestItem.h"

#include "engine/layout/NodeLoader.h"

namespace Quest {

// Makes a quest row's root (QuestItem::create) with the properties of a node.
using QuestItemLoader = common::LayoutLoader<QuestItem, engine::NodeLoader>;

} // namespace Quest
