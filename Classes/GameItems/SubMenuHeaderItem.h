#pragma once

#include "Common/CallBackHandler.h"
#include "Common/LayoutBacked.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

namespace SubMenu {

// The header band of the sub screens (messenger tabs, conversation, quests, item shop,
// settings), read from "ccbItems/MenuHeaderItem.ccbi" (node name "subHeaderNode"): the title
// picture and, by the screen it serves, the help button, the back button or the point balance.
// Main thread.
class SubMenuHeaderItem : public engine::Layer, public common::LayoutBacked<SubMenuHeaderItem> {
public:
    // The largest balance the four digits show; a larger one shows as this.
    static constexpr int kPointDisplayMax = 9999;

    // Autoreleased, with no members yet; null when the layer cannot be made.
    static SubMenuHeaderItem* create();
    static const Table& layoutTable();

    bool init() override;
    // Applies the variant of the view and the title.
    void onEnter() override;

    // Stores the view (common::GameManager's view numbers) and the title's sprite-frame name
    // (empty keeps the picture), then applies them.
    void changeHeader(int nowView, const std::string& title);
    // Stored for the next __changeHeader; used by the creator.
    void setView(int nowView) { _nowView = nowView; }
    void setTitleImageName(const std::string& title) { _titleImageName = title; }
    int getView() const { return _nowView; }
    const std::string& getTitleImageName() const { return _titleImageName; }

    // Plays the view's timeline, then shows or hides the help and back buttons as the view
    // asks, fills the point display in the item shop and sets the title picture.
    void __changeHeader();
    // Shows the point balance as four digit pictures "item_%d.png": a negative balance as
    // 0000, one above 9999 as 9999.
    void setPoint();
    // The four digits shown for a balance, thousands first.
    static void pointDigits(int points, int digits[4]);

    // Called with the header when the back button is pressed. Not retained.
    template <typename T>
    void setCallBackBackBtn(T* target, void (T::*function)(engine::Ref*)) { _handlerBack = CallBackHandler(target, function); }
    void setCallBackBackBtn(const CallBackHandler& handler) { _handlerBack = handler; }

    // Posts "simMainHelp" with a node tagged with the view.
    void __onHelp(engine::Ref* sender, unsigned controlEvent);
    // Calls the back handler with the header; without one, a log line.
    void __onBackBtn(engine::Ref* sender, unsigned controlEvent);

    // The timeline's visibilities are settled when it ends: the view's own choices go on top.
    void completedAnimationSequenceNamed(const std::string& name) override;

    engine::Sprite* getTitleImage() const { return _titleImage.get(); }
    // "payItem00" (ones) to "payItem03" (thousands); null for another place.
    engine::Sprite* getPayItem(int place) const;
    engine::Sprite* getHelpPicture() const { return _helpPicture.get(); }
    engine::Sprite* getBackPicture() const { return _backPicture.get(); }
    engine::ControlButton* getHelpButton() const { return _helpButton.get(); }
    engine::ControlButton* getBackButton() const { return _backButton.get(); }

protected:
    SubMenuHeaderItem() = default;

private:
    void __applyButtons();
    static void __show(engine::Node* picture, engine::Node* button, bool shown);

    engine::RefPtr<engine::Sprite> _titleImage;
    // Ones, tens, hundreds, thousands.
    engine::RefPtr<engine::Sprite> _payItem00;
    engine::RefPtr<engine::Sprite> _payItem01;
    engine::RefPtr<engine::Sprite> _payItem02;
    engine::RefPtr<engine::Sprite> _payItem03;
    engine::RefPtr<engine::Sprite> _helpPicture;
    engine::RefPtr<engine::Sprite> _backPicture;
    engine::RefPtr<engine::ControlButton> _helpButton;
    engine::RefPtr<engine::ControlButton> _backButton;
    CallBackHandler _handlerBack;
    int _nowView = 8;
    std::string _titleImageName;
};

} // namespace SubMenu
