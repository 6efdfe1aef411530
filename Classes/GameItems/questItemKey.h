#pragma once

#include <string>

namespace Quest {

// What a quest row is built from. A plain value.
struct questItemKey {
    questItemKey(bool received, bool cleared, int questIndex, const std::string& text, const std::string& rewardCount,
                 const std::string& rewardItem)
        : received(received), cleared(cleared), questIndex(questIndex), text(text), rewardCount(rewardCount),
          rewardItem(rewardItem)
    {
    }

    // The reward was received; the clear condition is met.
    bool received;
    bool cleared;
    // The quest's place in "GameInfo/QuestText.plist", from 0.
    int questIndex;
    // The quest's description.
    std::string text;
    // The reward amount as decimal text ("" when the table has none).
    std::string rewardCount;
    // "payItem" (points), "staminaItem" (stamina items), or "".
    std::string rewardItem;
};

} // namespace Quest
