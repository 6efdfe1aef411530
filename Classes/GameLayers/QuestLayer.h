#pragma once

#include "Common/GameCommon.h"

#include "engine/base/VariantValue.h"
#include "engine/events/Observers.h"

#include <vector>

namespace engine {
class Node;
class Scene;
class ScrollView;
} // namespace engine

namespace Quest {

// The quest list (view 6): every quest of "GameInfo/QuestText.plist" in two sections, those
// whose reward is still to be received and those received, each under its header. A claim
// of a cleared quest receives its reward once (points or stamina items, the reward flag and
// the count of quests cleared stored together or not at all) and moves its row to the end of
// the received section; every claim ends with a message dialog. Help page 6 opens on the
// first visit. The back button returns home. Main thread.
class QuestLayer : public common::GameCommon {
public:
    static constexpr int kView = 6;
    // Ids of the two section headers; quest ids are the quest indices, from 0, so they never
    // meet these however long the table is.
    static constexpr int kNotReceivedHeaderId = -1;
    static constexpr int kReceivedHeaderId = -2;
    // The sub header's band below the header space when the screen has no header to measure.
    static constexpr float kHeaderHeight = 78;

    // One laid-out entry: a header or a quest's row (the list owns the node).
    struct questListKey {
        int id;
        engine::Node* node;
    };

    // A new scene holding the quest list; null when the screen cannot be made.
    static engine::Scene* scene();
    // Autoreleased and initialised; null on failure.
    static QuestLayer* create();

    ~QuestLayer() override;
    // The screen base, the sprite sheet "ccbResources/Menu/Quest/Quest.plist" and the claim
    // notification "SimQuestViewGetItem", observed until the screen leaves the stage.
    bool init() override;
    // Builds the screen: view 6, background, header, the table read anew, both sections.
    void onEnter() override;
    // The screen base's step; help page 6 the first time ever; the sections placed.
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The sub header's back button: home.
    void __closeView(engine::Ref* sender);
    // "SimQuestViewGetItem": the sender's tag is the quest index. A tag outside the table
    // is refused with a log line and no dialog.
    void __callQuestItem(engine::Ref* sender);
    // Receives quest index's reward and moves its row to the received section: true when the
    // reward, its flag and the count are stored; false (nothing stored, nothing moved) when
    // the index is outside the table, the quest names no reward (no "item", or an amount of 0
    // or less) or the store failed.
    bool __updateItem(int index);
    // Places both sections from the top of the list down.
    void __updateLayer();

    engine::ScrollView* getList() const { return _list; }
    const std::vector<questListKey>& getNotReceived() const { return _notReceived; }
    const std::vector<questListKey>& getReceived() const { return _received; }
    float getInnerHeight() const { return _innerHeight; }

protected:
    QuestLayer() = default;

private:
    // The height of the sub header's band below the header space.
    engine::Node* __createHeader(const char* text);
    // The reward amount of a quest (0 when absent) and its kind ("" when absent).
    static int __rewardCount(const engine::VariantMap& quest);
    static std::string __rewardItem(const engine::VariantMap& quest);
    static std::string __rewardCountText(const engine::VariantMap& quest);
    void __showMessage(const char* title, const char* text);

    engine::ScrollView* _list = nullptr;
    std::vector<questListKey> _notReceived;
    std::vector<questListKey> _received;
    engine::VariantVector _questList;
    float _innerHeight = 0;
    bool _placedOnce = false;
    engine::Observers _questObservers{this};
};

} // namespace Quest
