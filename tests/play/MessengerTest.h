#pragma once

#include "RouteTest.h"

#include "Common/GameManager.h"
#include "GameItems/LimeItems/FriendItem.h"
#include "GameLayers/Lime/LimeFriendLayer.h"
#include "GameLayers/Lime/LimeLayer.h"
#include "GameLayers/Lime/LimeMyPageLayer.h"
#include "ScriptRunner.h"

#include "engine/events/Observers.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace gametest {

// The messenger's friend list and player's page as the player reaches them: a later start on
// the home screen (characters 1 to 3 open, more with open() and cleared()), the home menu's
// messenger button, then the tab.
class MessengerTest : public RouteTest {
protected:
    void SetUp() override
    {
        RouteTest::SetUp();
        // What the rows ask the screen for, with the relation id of each request.
        for (const char* name : {"SimViewCharaEd03", "SimViewCharaEdAfter", "SimViewCharaDetail"})
            _asked.observe(name, [this, name](engine::Ref* sender) {
                auto* node = dynamic_cast<engine::Node*>(sender);
                asked.push_back(std::string(name) + " " + std::to_string(node ? node->getTag() : -1));
            });
    }
    void TearDown() override
    {
        _asked.clear();
        RouteTest::TearDown();
    }
    static std::string key(const char* pattern, int c)
    {
        char text[64];
        std::snprintf(text, sizeof text, pattern, c);
        return text;
    }
    void open(int c)
    {
        seedStoreBool(key("simOpenChara%02d", c), true);
        seedStore(key("simChara%02dQuestionNo", c), 1);
        seedStore(key("simChara%02dQuestionNo01ReadTime", c), kStart - 60);
    }
    // The character's happy ending reached once, with its best affection.
    void cleared(int c, float best)
    {
        open(c);
        seedStoreBool(key("simChara%02dHappyEndFirstClear", c), true);
        seedStoreFloat(key("simChara%02dMaxParam", c), best);
    }
    // Home, the messenger from its menu, then the tab of the view (2 friends, 4 the page).
    ::testing::AssertionResult startOn(int view)
    {
        if (auto home = reachHome(); !home)
            return home;
        if (auto tapped = run("tap menuOpenButton\nrun 0.5\ntap limeButton"); !tapped)
            return tapped;
        if (auto opened = run("run 1\nwait-workers\nwait-for talkList 2"); !opened)
            return opened;
        if (auto tapped = tap(view == 4 ? "tabList" : "tabFriends"); !tapped)
            return tapped;
        return run("run 0.5");
    }

    Lime::LimeLayer* messenger() const { return dynamic_cast<Lime::LimeLayer*>(find("LimeLayer")); }
    Lime::LimeFriendLayer* friends() const
    {
        return messenger() ? dynamic_cast<Lime::LimeFriendLayer*>(messenger()->getTabLayer(2)) : nullptr;
    }
    Lime::LimeMyPageLayer* page() const
    {
        return messenger() ? dynamic_cast<Lime::LimeMyPageLayer*>(messenger()->getTabLayer(4)) : nullptr;
    }

    // The rows of the list, from the top.
    std::vector<Lime::FriendItem*> rows() const
    {
        std::vector<Lime::FriendItem*> found;
        if (!friends() || !friends()->getScrollView())
            return found;
        for (engine::Node* child : friends()->getScrollView()->getChildren())
            if (auto* row = dynamic_cast<Lime::FriendItem*>(child))
                found.push_back(row);
        std::sort(found.begin(), found.end(),
                  [](auto* a, auto* b) { return a->getPositionY() > b->getPositionY(); });
        return found;
    }
    Lime::FriendItem* row(int relationId) const
    {
        for (auto* r : rows())
            if (r->getRelationTag() == relationId)
                return r;
        return nullptr;
    }
    std::vector<int> rowIds() const
    {
        std::vector<int> ids;
        for (auto* r : rows())
            ids.push_back(r->getRelationTag());
        return ids;
    }
    // A tap at the centre of the node, as the player's finger lands there.
    ::testing::AssertionResult tapNode(engine::Node* node)
    {
        if (!node)
            return ::testing::AssertionFailure() << "no node to tap";
        const engine::Size size = node->getContentSize();
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        char line[64];
        std::snprintf(line, sizeof line, "tap @%d,%d", static_cast<int>(p.x), static_cast<int>(p.y));
        return run(line);
    }
    ::testing::AssertionResult tapIn(engine::Node* parent, const std::string& name)
    {
        if (!parent)
            return ::testing::AssertionFailure() << "no node holding " << name;
        return tapNode(parent->getChildByName(name));
    }

    std::vector<std::string> asked;

private:
    engine::Observers _asked;
};

} // namespace gametest
