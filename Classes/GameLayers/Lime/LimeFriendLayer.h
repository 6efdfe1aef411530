#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace engine {
class ScrollView;
}

namespace Lime {

// The friend-list tab of the messenger (view 2): under the title "list_title.png" with its
// count ("友だち（N人）"), one FriendItem row per unlocked character, the highest relation id
// first. The list is built from the stored progress each time the layer enters the stage, and
// again whenever a row chooses the favourite (the row handler). The scroll content holds the
// title and every row, so a list longer than the view scrolls to each of them; it starts at its
// top. The messenger places the layer (window-sized) with its top-left corner at its
// container's origin; the scroll view takes the top of it. Main thread.
class LimeFriendLayer : public engine::Layer {
public:
    // Height left for the header and the tab bar above and below the list.
    static constexpr float kChromeHeight = 171.0f;
    static constexpr const char* kCountText = "友だち（%d人）";

    // Autoreleased; null on failure.
    static LimeFriendLayer* create();

    void onEnter() override;
    void onExit() override;

    // Builds the scroll view, the title with its count and the rows.
    void __init();
    // The row handler: everything is taken down and built again from the stored progress.
    void __callbackFriendItem(engine::Ref* sender);

    engine::ScrollView* getScrollView() const { return _scrollView.get(); }

    // The relation ids of the character list, highest first: its keys read as decimal numbers,
    // those that are not a whole number above 0 left out (one log line each).
    static std::vector<int> relationIdsHighestFirst();
    // After character 8's happy ending: every character whose after-story is still locked and
    // whose best affection reached 95 or who is the favourite gets it unlocked, each counted
    // once in the unlocked total. Returns how many were unlocked now (0 before that ending).
    // The messenger calls it when it is made.
    static int unlockDueAfterStories();

protected:
    LimeFriendLayer() = default;

private:
    engine::RefPtr<engine::ScrollView> _scrollView;
};

} // namespace Lime
