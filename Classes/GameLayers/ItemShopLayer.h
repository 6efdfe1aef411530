#pragma once

#include "Common/GameCommon.h"
#include "GameDialog/itemBuyAndUseKey.h"
#include "GameItems/itemShopCharaItemKey.h"

#include "engine/events/Observers.h"

#include <vector>

namespace engine {
class Node;
class Scene;
class ScrollView;
} // namespace engine

namespace ItemShop {

// The point shop (view 7): under the sub header with the point balance, a list of the item
// row (tag 99) and one row per opened character (tagged with its relation id). A row's press
// opens the item dialog with the record built here; each confirmation there posts
// "SimItemUpdateItem", on which the balance and every row are drawn again (nothing is added
// or moved). The back button returns home. Main thread.
class ItemShopLayer : public common::GameCommon {
public:
    static constexpr int kView = 7;
    static constexpr int kItemRowTag = 99;
    // The sub header's band below the header space when the screen has no header to measure.
    static constexpr float kHeaderHeight = 78;

    // A new scene holding the shop; null when the shop cannot be made.
    static engine::Scene* scene();
    // Autoreleased and initialised; null on failure.
    static ItemShopLayer* create();

    ~ItemShopLayer() override;
    // The screen base, the sprite sheet "ccbResources/Menu/Lime/LimeCommon.plist" and the six
    // notifications of the rows and the dialog, observed until the screen leaves the stage.
    bool init() override;
    // Builds the screen: view 7, background, list, header, rows.
    void onEnter() override;
    // The screen base's step (the rows draw themselves), then the rows are placed.
    void onEnterTransitionDidFinish() override;
    // The screen base's exit; the observers go with it.
    void onExit() override;

    // The sub header's back button: home.
    void __closeView(engine::Ref* sender);
    // Places the rows from the top of the list down.
    void __updateLayer();

    // Row presses: each opens the item dialog with its record.
    void __callBuyStaminaItem(engine::Ref* sender);
    void __callBuyItem(engine::Ref* sender);
    void __callUseItem(engine::Ref* sender);
    void __callBuyCharaItem(engine::Ref* sender);
    void __callUseCharaItem(engine::Ref* sender);
    // "SimItemUpdateItem": the balance and every row drawn again.
    void __callRefreshItems(engine::Ref* object);

    // The record of a character row, from the store and the tables.
    static itemShopCharaItemKey charaRecord(int relationId);

    engine::ScrollView* getList() const { return _list; }
    const std::vector<engine::Node*>& getRows() const { return _rows; }
    float getListHeight() const { return _listHeight; }

protected:
    ItemShopLayer() = default;

private:
    // The height of the sub header's band below the header space.
    void __observe(const char* name, void (ItemShopLayer::*handler)(engine::Ref*));
    // Shows the dialog of the record in the dialog container.
    void __openDialog(const itemBuyAndUseKey& record);

    // A child of the screen; the screen keeps a plain pointer.
    engine::ScrollView* _list = nullptr;
    float _listHeight = 0;
    // The rows in the order they were added; the list owns them.
    std::vector<engine::Node*> _rows;
    engine::Observers _shopObservers{this};
};

} // namespace ItemShop
