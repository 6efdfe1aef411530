#pragma once

#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/GameSettings.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace gametest {

// Plays a screen: records every handler call with the tag of the node it was given.
class FakeScreen : public engine::Ref {
public:
    FakeScreen() = default;

    void readChoice(engine::Ref* node) { record("ReadChoice", node); }
    void newQuestion(engine::Ref* node) { record("NewQuestion", node); }
    void recoveryChoice(engine::Ref* sender) { add({"RecoveryChoice", 0, sender}); }
    void updateView(engine::Ref* node) { record("UpdateView", node); }
    void footerBatch() { add({"FooterBatch", 0, nullptr}); }
    void viewAllReset() { add({"ViewAllReset", 0, nullptr}); }
    void newCharaMessage(engine::Ref* node) { record("NewCharaMessage", node); }
    void continuation() { add({"Continuation", 0, nullptr}); }

    struct Call {
        std::string slot;
        int tag;
        engine::Ref* object;
    };
    std::vector<Call> calls;
    // When set, each call is also appended here as its slots() text.
    std::vector<std::string>* events = nullptr;

    std::vector<std::string> slots() const
    {
        std::vector<std::string> out;
        for (const Call& c : calls)
            out.push_back(text(c));
        return out;
    }

private:
    static std::string text(const Call& c) { return c.slot + (c.tag > 0 ? ":" + std::to_string(c.tag) : ""); }
    void add(Call call)
    {
        if (events)
            events->push_back(text(call));
        calls.push_back(std::move(call));
    }
    void record(const char* slot, engine::Ref* object)
    {
        auto* node = dynamic_cast<engine::Node*>(object);
        add({slot, node ? node->getTag() : -1, object});
    }
};

// A fresh game for each test: its own store, the schedule's fixture tables, a manual clock,
// the Java activity recorded, the posted screen notifications recorded, and the manager's
// lists, slots and screen emptied. The main scheduler is held but the tick is not scheduled.
class GameManagerTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStart = 1767225600; // 2026-01-01 00:00:00 UTC

    GameManagerTest()
        : clock(kStart), root(TEST_FIXTURES_DIR "/schedule"), gm(common::GameManager::getInstance()),
          data(common::DataManager::getInstance())
    {
    }

    void SetUp() override
    {
        engine::Log::setEcho(false);
        resetManager();
        gm->startSchedule();
        java.record(GameSettings::kMainActivityClass, "showLocalNotification", "(Ljava/lang/String;II)V");
        java.record(GameSettings::kMainActivityClass, "cancelLocalNotification", "(I)V");
        for (const char* name : {"SimCloseLoading", "SimShowLoading", "SimMenuHeaderItem", "sim_menu_batch0_on",
                                 "sim_menu_batch9_on", "SimMyPageUpdateViewUser"})
            engine::NotificationCenter::getInstance().addObserver(this, name, [this, name](engine::Ref*) {
                posts.push_back(name);
                events.push_back(name);
            });
    }

    void TearDown() override
    {
        settle();
        resetManager();
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        engine::Log::setEcho(true);
    }

    void resetManager()
    {
        engine::WorkerThreads::waitAll();
        gm->resetAllActionList();
        gm->resetUpdateLimeDate();
        gm->resetCallBackLimeDetail();
        gm->resetCallBackLimeList();
        gm->resetCallBackHome();
        gm->setViewRelationId(0);
        gm->setNowViewType(0);
        gm->stopScheduleUpdate();
        // A pending close of the loading popup is answered by one tick.
        gm->startSchedule();
        gm->startScheduleUpdate();
        step(5.0f);
        gm->stopScheduleUpdate();
        settle();
        posts.clear();
        events.clear();
    }

    int now() { return static_cast<int>(clock->now()); }

    // The tick 5 seconds later.
    void tick()
    {
        clock->advance(5);
        step(5.0f);
    }

    void unlock(int relationTag) { data->setOpenChara(relationTag, true); }

    // The player answered the current question q at `at` and has seen it.
    void answer(int relationTag, int questionNo, const std::string& key, int at)
    {
        data->setCharaQuestionNo(relationTag, questionNo);
        data->setCharaChoiceBrowse(relationTag, questionNo);
        data->setCharaChoiceAnswerKey(relationTag, questionNo, key);
        data->setUserChoiceTimeCharaQuestionNo(relationTag, questionNo, at);
    }

    std::vector<int> tags(common::limeTime list)
    {
        std::vector<int> out;
        for (const auto& e : gm->getALLActionList(list))
            out.push_back(e.relationTag);
        return out;
    }

    // Java calls as "name(args)" lines.
    std::vector<std::string> javaLines() const
    {
        std::vector<std::string> out;
        for (const engine::JavaCall& call : java.calls()) {
            std::string line = call.name + "(";
            for (std::size_t i = 0; i < call.args.size(); ++i) {
                if (i)
                    line += ", ";
                if (const auto* s = std::get_if<std::string>(&call.args[i]))
                    line += "\"" + *s + "\"";
                else
                    line += std::to_string(std::get<int>(call.args[i]));
            }
            out.push_back(line + ")");
        }
        return out;
    }

    engine::ScopedManualClock clock;
    ScopedStore store;
    ScopedResourceRoot root;
    JavaRecorder java;
    engine::LogCapture log;
    std::vector<std::string> posts;
    // The posts above and the calls of screens that share it, in the order they came.
    std::vector<std::string> events;
    common::GameManager* gm;
    common::DataManager* data;
};

} // namespace gametest
