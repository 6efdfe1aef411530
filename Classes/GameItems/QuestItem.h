#pragma once

#include "Common/LayoutBacked.h"
#include "GameItems/questItemKey.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

namespace Quest {

// One quest of the quest list, read from "ccbItems/QuestItem.ccbi" (node name
// "questItemNode"): the quest's text and, until its reward is received, the claim button (its
// picture telling cleared from not cleared), the reward's icon and amount. A received quest
// shows only its grey background and text. The claim button posts "SimQuestViewGetItem" with
// a node tagged with the quest index. Main thread.
class QuestItem : public engine::Node, public common::LayoutBacked<QuestItem> {
public:
    // Autoreleased, with no members and no record yet; null when the node cannot be made.
    static QuestItem* create();
    static const Table& layoutTable();

    bool init() override;
    // Draws the row from its record.
    void onEnterTransitionDidFinish() override;

    void setRecord(const questItemKey& record) { _record = record; }
    const questItemKey* getRecord() const { return _record ? &*_record : nullptr; }

    // Posts "SimQuestViewGetItem" with a new node tagged with the quest index.
    void __onQuest(engine::Ref* sender, unsigned controlEvent);

    engine::Sprite* getListBg() const { return _listBg.get(); }
    engine::ControlButton* getQuestButton() const { return _onQuestBtn.get(); }
    engine::Label* getListName() const { return _listName.get(); }
    engine::Label* getListNum() const { return _listNum.get(); }
    engine::Sprite* getListItem() const { return _listItem.get(); }
    // The quest text's label; null before the row was drawn.
    engine::Label* getTextLabel() const { return _textLabel.get(); }

    static constexpr int kTextSize = 30;

protected:
    QuestItem() = default;

private:
    void __updateView();

    engine::RefPtr<engine::Sprite> _listBg;
    engine::RefPtr<engine::ControlButton> _onQuestBtn;
    engine::RefPtr<engine::Label> _listName;
    engine::RefPtr<engine::Label> _listNum;
    engine::RefPtr<engine::Sprite> _listItem;
    engine::RefPtr<engine::Label> _textLabel;
    std::optional<questItemKey> _record;
};

} // namespace Quest
