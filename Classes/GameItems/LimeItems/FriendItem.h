#pragma once

#include "Common/CallBackHandler.h"
#include "Common/LayoutBacked.h"

#include "engine/base/RefPtr.h"
#include "engine/base/VariantValue.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

namespace Lime {

// One row of the friend list, read from "ccbItems/LimeFriendItem.ccbi" (node name
// "listItemNode"): a character's icon and name, the best affection of its route, a button that
// replays the date story once the happy ending was reached, and one button that chooses the
// favourite until character 8's happy ending and afterwards plays the character's after-story
// (shown only once that is unlocked). The card area opens the character card.
//
// The row fills itself from the stored progress when it enters the stage. Its buttons post
// "SimViewCharaEd03", "SimViewCharaEdAfter" and "SimViewCharaDetail" (an unnamed node tagged
// with the relation id) for the screen; choosing the favourite stores it and calls the row
// handler, which rebuilds the whole list (and so removes this row): the row holds itself
// until its handler has returned. The handler's target is not retained; the list that sets it
// owns the row. Main thread.
class FriendItem : public engine::Layer, public common::LayoutBacked<FriendItem> {
public:
    // Autoreleased, empty (the loader's factory); null on failure.
    static FriendItem* create();
    static const Table& layoutTable();

    // Fills the row.
    void onEnter() override;

    // The character's dictionary from the character list; copied.
    void setItemData(const engine::VariantMap& itemData) { _itemData = itemData; }
    const engine::VariantMap& getItemData() const { return _itemData; }
    // The relation id, known once the row has entered the stage (0 before).
    int getRelationTag() const { return _relationTag; }

    void setCallBackChara(const CallBackHandler& handler) { _callBackChara = handler; }
    template <typename T>
    void setCallBackChara(T* target, void (T::*function)(engine::Ref*))
    {
        setCallBackChara(CallBackHandler(target, function));
    }
    // The favourite pictures on the favourite button: "bt_favorite_on.png" or "_off".
    void setFavoriteBtn(bool on);

    // "onHappyEnd": posts "SimViewCharaEd03".
    void __onHappyEnd(engine::Ref* sender, unsigned controlEvent);
    // "onAfterStory": before character 8's happy ending the favourite becomes this character
    // and the row handler runs ("onBegin:: non _handler" without one); afterwards an unlocked
    // after-story is asked for ("SimViewCharaEdAfter"), a locked one does nothing.
    void __onAfterStory(engine::Ref* sender, unsigned controlEvent);
    // "onCharaDetail": posts "SimViewCharaDetail" with an unnamed node.
    void __onCharaDetail(engine::Ref* sender, unsigned controlEvent);

    engine::Sprite* getCharaImage() const { return _charaImage.get(); }
    engine::Label* getListName() const { return _listName.get(); }
    engine::Label* getHeartNum() const { return _heartNum.get(); }
    engine::ControlButton* getAfterStoryButton() const { return _afterStoryButton.get(); }
    engine::ControlButton* getHappyEndButton() const { return _happyEndButton.get(); }
    // The picture the favourite / after-story button shows ("" before any was set).
    const std::string& getAfterStoryPicture() const { return _afterStoryPicture; }

protected:
    FriendItem() = default;

private:
    void __fill();
    // The picture as the button's background in its normal, highlighted and disabled states.
    void __setButtonPicture(engine::ControlButton* button, const std::string& frame);
    void __post(const char* name) const;

    engine::RefPtr<engine::Sprite> _charaImage;
    engine::RefPtr<engine::Label> _listName;
    engine::RefPtr<engine::Label> _heartNum;
    engine::RefPtr<engine::ControlButton> _afterStoryButton;
    engine::RefPtr<engine::ControlButton> _happyEndButton;
    int _relationTag = 0;
    CallBackHandler _callBackChara;
    engine::VariantMap _itemData;
    std::string _afterStoryPicture;
};

} // namespace Lime
