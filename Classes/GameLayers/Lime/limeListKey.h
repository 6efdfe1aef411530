#pragma once

#include "GameItems/LimeItems/ListItem.h"

#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"

namespace Lime {

// One row of the talk list: the relation id 1 to 8 of a character, 98 the native ad or 99
// the cross-promotion entry; its time in Unix seconds (the order); the row's button (tag =
// id), which the scroll view holds too; and the content under the button.
struct limeListKey {
    int id = 0;
    int time = 0;
    engine::RefPtr<engine::Button> button;
    engine::RefPtr<ListItem> item;
};

// The talk list's order: the newer time first; equal times by the smaller id, so the order
// of rows of one second is the same on every build.
struct limeListSortKey {
    bool operator()(const limeListKey& a, const limeListKey& b) const
    {
        if (a.time != b.time)
            return a.time > b.time;
        return a.id < b.id;
    }
};

} // namespace Lime
