#pragma once

#include "Common/GameManager.h"
#include "GameLayers/Lime/LimeTalkDetailLayer.h"
#include "ScriptRunner.h"
#include "support/ScreenTest.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <string>

namespace gametest {

// A later start on the home screen with the prologue done and characters 1 to 3 open, each
// at the start of its route with its first question arrived; the helpers reach home and count
// what was played.
class RouteTest : public ScreenTest {
protected:
    static constexpr int kStart = 1767225600;

    void SetUp() override
    {
        ScreenTest::SetUp();
        // The schedule's lists live with the process: a test run after another in the same
        // program starts from empty ones, as a new start does.
        common::GameManager::getInstance()->resetAllActionList();
        common::GameManager::getInstance()->resetUpdateLimeDate();
        common::GameManager::getInstance()->setViewRelationId(0);
        seedStoreBool("simNewGameFlag", true);
        seedStoreBool("simTutorialFlag", true);
        for (int c = 1; c <= 3; ++c) {
            const std::string id = (c < 10 ? "0" : "") + std::to_string(c);
            seedStoreBool("simOpenChara" + id, true);
            seedStore("simChara" + id + "QuestionNo", 1);
            seedStore("simChara" + id + "QuestionNo01ReadTime", kStart - 60);
        }
        seedStoreBool("simDailyBonus_2026-1-1", true); // today's scratch card is done
        // The help pages were seen.
        for (int page : {1, 2, 3, 5, 6})
            seedStoreBool("simHelpFirstViewList0" + std::to_string(page), true);
    }
    int effectCount(const std::string& file) const
    {
        const auto& calls = const_cast<RouteTest*>(this)->audio().calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
            return c.rfind("playEffect " + file + " ", 0) == 0;
        }));
    }
    static float storeFloat(const std::string& key)
    {
        return engine::KeyValueStore::getInstance().getFloatForKey(key, 0.0f);
    }
    static bool storeBool(const std::string& key)
    {
        return engine::KeyValueStore::getInstance().getBoolForKey(key, false);
    }
    // The open conversation screen, or null.
    Lime::LimeTalkDetailLayer* conversation() const
    {
        return dynamic_cast<Lime::LimeTalkDetailLayer*>(find("Lime::LimeTalkDetailLayer"));
    }
    // Opens the character's conversation as the home card does, and waits for its history.
    ::testing::AssertionResult openConversation(int relationId)
    {
        postTagged("SimViewTalkDetail", relationId, "fade");
        runSeconds(0.5);
        if (!conversation() || conversation()->getRelationTag() != relationId)
            return ::testing::AssertionFailure() << "the conversation of " << relationId << " did not open";
        // The first visit shows the character's card: the player closes it.
        if (runner().isShown("Dialog::CharaDetailDialog")) {
            if (auto closed = tap("closeButton"); !closed)
                return closed;
            runSeconds(0.5);
        }
        return ::testing::AssertionSuccess();
    }
    // Answers the open question as a player does: the bar's talk button opens the three
    // answers, then the answer's row is tapped.
    ::testing::AssertionResult answer(int kind)
    {
        static const char* const buttons[] = {"ChoiceBadButton", "ChoiceGoodButton", "ChoiceExButton"};
        if (kind < 0 || kind > 2)
            return ::testing::AssertionFailure() << "no answer of kind " << kind;
        if (auto opened = tap("talkButton"); !opened)
            return opened;
        runSeconds(0.5);
        auto answered = tap(buttons[kind]);
        frames(1);
        return answered;
    }
    // A node tagged with the relation id, posted as the named notification.
    static void postTagged(const std::string& name, int tag, const std::string& nodeName = "")
    {
        engine::RefPtr<engine::Node> node(engine::Node::create());
        node->setTag(tag);
        node->setName(nodeName);
        engine::NotificationCenter::getInstance().postNotification(name, node.get());
    }
};

} // namespace gametest
