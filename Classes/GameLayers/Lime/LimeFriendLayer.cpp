/*
 * Lists the opened characters as friend rows under a title that shows their number, and unlocks
 * after-stories that have become due. The list is built anew each time the layer enters the stage
 * and after each row callback, always through __init(), so a row never has to be updated in place.
 * Both the rows and the unlocking go through the same sorted ids, highest first.
 */
#include "GameLayers/Lime/LimeFriendLayer.h"

#include "Common/CommFunc.h"
#include "Common/DataManager.h"
#include "Common/SimFunc.h"
#include "GameItems/LimeItems/FriendItem.h"
#include "GameItems/LimeItems/FriendItemCreator.h"

#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalList.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

namespace Lime {

namespace {
constexpr const char* kTitleSheet = "ccbResources/Common.plist";
constexpr const char* kTitleFrame = "list_title.png";
constexpr const char* kFont = "fonts/myFontCommon.fnt";
constexpr int kCountFontSize = 23;
constexpr int kLastCharacter = 8;
constexpr float kAfterStoryAffection = 95.0f;
} // namespace

LimeFriendLayer* LimeFriendLayer::create()
{
    auto* layer = new LimeFriendLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void LimeFriendLayer::onEnter()
{
    Layer::onEnter();
    __init();
}

void LimeFriendLayer::onExit()
{
    Layer::onExit();
    engine::log("LimeFriendLayer::onExit");
}

std::vector<int> LimeFriendLayer::relationIdsHighestFirst()
{
    std::vector<int> ids;
    for (const auto& entry : common::SimFunc::getCharacterList()) {
        const std::string& key = entry.first;
        int id = 0;
        // The key must be the plain decimal form of a positive id. "3x" stops before its end, "-1"
        // is below 1, and "08" parses as 8 but is written back as "8", so all three are left out.
        // The last test also keeps two spellings of one number from giving the same id twice.
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (error != std::errc() || end != key.data() + key.size() || id < 1 || std::to_string(id) != key) {
            engine::log("LimeFriendLayer: character list key \"%s\" is no relation id; left out", key.c_str());
            continue;
        }
        ids.push_back(id);
    }
    // Sorted as numbers, because text order would put "10" next to "1" and before "2".
    std::sort(ids.begin(), ids.end(), [](int a, int b) { return a > b; });
    return ids;
}

// Returns how many after-stories this call unlocked. Calling it again is harmless to the count,
// since stories already cleared are skipped. Nothing is unlocked until the last character's happy
// ending has been reached.
int LimeFriendLayer::unlockDueAfterStories()
{
    auto* data = common::DataManager::getInstance();
    if (!data->getHappyEndFirstClear(kLastCharacter))
        return 0;
    const int favorite = data->getMyFavorite();
    int unlocked = 0;
    for (int id : relationIdsHighestFirst()) {
        if (data->getAfterStoryFirstClear(id))
            continue;
        // Either condition is enough: 95 qualifies, 94.9 does not, and the favourite qualifies at
        // any value.
        if (data->getCharaMaxParam(id) < kAfterStoryAffection && id != favorite)
            continue;
        // Counted only when the unlock itself was stored, so a later try counts it once.
        if (!data->setAfterStoryFirstClear(id, true))
            continue;
        data->setTotalEndingClear();
        ++unlocked;
        engine::log("LimeFriendLayer: after-story of character %d unlocked", id);
    }
    return unlocked;
}

void LimeFriendLayer::__init()
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The footer space is taken off only while ads are shown, so the list gains that height once
    // they are removed.
    float height = win.height - (common::CommFunc::getHeaderSpace() + kChromeHeight);
    if (!common::DataManager::getInstance()->isAdDeleted())
        height -= common::CommFunc::getFooterSpace();

    // Entering the stage again builds the list anew.
    if (_scrollView) {
        _scrollView->removeFromParent();
        _scrollView = nullptr;
    }
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(win.width, height));
    if (!view)
        return;
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    view->setBounceEnabled(true);
    view->setClippingEnabled(true);
    view->setPosition(engine::Vec2(0, win.height - height));
    _scrollView = view;
    addChild(view);

    std::vector<engine::Node*> rows;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kTitleSheet);
    // Without the title picture the list is still built, but the friend count is left out too, as
    // its label is a child of the title.
    engine::Sprite* title = engine::Sprite::createWithSpriteFrameName(kTitleFrame);
    if (title) {
        title->setAnchorPoint(engine::Vec2(0, 0));
        rows.push_back(title);
    }

    auto* data = common::DataManager::getInstance();
    // Fetched once, so each row's lookup below works on the same list.
    const engine::VariantMap list = common::SimFunc::getCharacterList();
    int count = 0;
    for (int id : relationIdsHighestFirst()) {
        if (!data->getOpenChara(id))
            continue;
        FriendItem* row = FriendItemCreator::createItem(common::SimFunc::toRelationTagGetCharacterList(list, id));
        if (!row)
            continue;
        row->setCallBackChara(this, &LimeFriendLayer::__callbackFriendItem);
        row->setIgnoreAnchorPointForPosition(false);
        row->setAnchorPoint(engine::Vec2(0, 0));
        rows.push_back(row);
        // Counts rows that were really made: with three opened characters and one failed row, the
        // title says 2.
        ++count;
    }

    // The label waits until after the loop because the count is not final before then. snprintf
    // limits the text to 63 bytes and the closing zero.
    if (title) {
        char text[64];
        std::snprintf(text, sizeof text, kCountText, count);
        if (engine::Label* label = common::CommFunc::createWithFont(text, kFont, kCountFontSize)) {
            label->setAnchorPoint(engine::Vec2(0, 0));
            label->setPosition(engine::Vec2(20, 5));
            label->setAlignment(engine::TextHAlignment::CENTER);
            label->setColor(engine::Color3B(166, 166, 166));
            label->setName("friendCount");
            title->addChild(label);
        }
    }
    // Rows are placed in vector order, so the title pushed first stands on top.
    engine::VerticalList::stack(view, rows);
    engine::VerticalList::scrollTo(view, engine::VerticalList::End::TOP);
}

// Tears the whole content down and builds it again, so the rows reflect the current data after a
// row's callback.
void LimeFriendLayer::__callbackFriendItem(engine::Ref*)
{
    // Holds a reference to the layer, so that it stays alive until the end of this method whatever
    // the removal of its children releases.
    engine::RefPtr<LimeFriendLayer> keep(this);
    // The loop runs over a copy of the child list, so changes to the real list during removal
    // cannot disturb it.
    for (engine::Node* child : std::vector<engine::Node*>(getChildren().begin(), getChildren().end()))
        child->removeAllChildren();
    removeAllChildren();
    // Cleared before __init(), which would otherwise try to remove a list that has already been
    // taken out.
    _scrollView = nullptr;
    __init();
}

} // namespace Lime
