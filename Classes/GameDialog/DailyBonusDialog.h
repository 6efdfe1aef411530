#pragma once

#include "Common/LayoutBacked.h"
#include "Common/LayoutLoader.h"
#include "Common/PopupBase.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace Dialog {

// The daily scratch card: six covered rewards in shuffled places, of which the player
// uncovers one (1 or 2 points, or 1 to 3 stamina items). The first cover tapped grants its
// reward once and marks the day's bonus as given; once the covers have faded, the next touch
// anywhere closes the card. Opening it counts a launch day. Layout
// "ccbItems/ScratchDialog.ccbi", node name "dialog", covers' handler "onCover". Main thread.
class DailyBonusDialog : public common::PopupBase, public common::LayoutBacked<DailyBonusDialog> {
public:
    static constexpr int kPlaces = 6;
    static constexpr const char* kSheet = "ccbResources/Scratch/Scratch.plist";

    // One reward: what it grants and how it is shown.
    struct Reward {
        int points;
        int staminaItems;
        int pictureNumber; // "login_item%d.png"
        int amount;        // "login_%d.png"
        const char* label; // analytics
    };
    // The reward of an id 0 to 5; null for any other id.
    static const Reward* reward(int id);

    // Autoreleased, over the whole window, with the rewards in their first order 2, 0, 1, 3,
    // 4, 5 and today's date as the bonus day; null on failure.
    static DailyBonusDialog* create();
    ~DailyBonusDialog() override;

    bool init() override;
    static const Table& layoutTable();

    // Counts the launch day, loads the scratch sheet, shuffles the rewards and draws them
    // under the covers.
    void onEnter() override;
    // "Sounds/login.mp3" and the pop-in from scale 0.9.
    void onEnterTransitionDidFinish() override;

    void touchBegan(bool began) override;
    // Closes the card once a cover was tapped and the covers have faded.
    void touchEnded(bool ended) override;

    // A cover (its tag is its place 0 to 5); the first tap only, the event is not looked at.
    void onCover(engine::Ref* sender, unsigned controlEvent);

    // Shuffles the table with the game's 48-bit generator, seeded with `seed`.
    void shuffle(long seed);

    int rewardAt(int place) const { return _table[static_cast<std::size_t>(place)]; }
    bool mayScratch() const { return _mayScratch; }
    bool mayClose() const { return _mayClose; }
    // The day whose bonus this card gives (common::DataManager::getDailyBonusDay): the day
    // it was made on unless the opener gives the day it checked.
    const std::string& bonusDay() const { return _bonusDay; }
    void setBonusDay(const std::string& day) { _bonusDay = day; }

    engine::Sprite* getDialogBase() const { return _dialogBase.get(); }
    engine::Node* getItemSprites() const { return _itemSprites.get(); }
    engine::Node* getCovers() const { return _covers.get(); }

private:
    DailyBonusDialog() = default;

    void __drawRewards();
    // Marks the day and grants the reward of the id; false, with the mark taken back, when
    // the store did not keep them.
    bool __grant(int id);

    engine::RefPtr<engine::Sprite> _dialogBase;
    engine::RefPtr<engine::Node> _scratchs;
    engine::RefPtr<engine::Node> _itemSprites;
    engine::RefPtr<engine::Node> _covers;
    bool _mayScratch = true;
    bool _mayClose = false;
    std::array<int, kPlaces> _table{2, 0, 1, 3, 4, 5};
    std::string _bonusDay;
};

using DailyBonusDialogLoader = common::LayoutLoader<DailyBonusDialog>;

} // namespace Dialog
