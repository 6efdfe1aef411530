#include "Common/DataManager.h"
#include "Common/GameManager.h"
#include "Common/SimFunc.h"
#include "GameLayers/Lime/LimeTalkDetailLayer.h"
#include "HeadlessStage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/platform/WorkerThreads.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStart = 1767225600;
// Character 8's route has 15 questions.
constexpr int kRelation = 8;
constexpr int kQuestions = 15;


// The game's tables and a store in which character 8 has answered `answered` questions, every
// one read but the last; the conversation's first visit and its help page are behind it.
struct ConversationBench : benchsupport::HeadlessStage {
    explicit ConversationBench(int answered) : HeadlessStage(kStart)
    {
        auto* director = engine::Director::getInstance();
        director->runWithScene(engine::Scene::create());
        director->mainLoop(0);

        auto* data = common::DataManager::getInstance();
        data->setOpenChara(kRelation, true);
        data->setFirstOpenTalkDetailChara(kRelation, true);
        data->setHelpFirstViewList(5, true);
        data->setUserName("测试");
        data->setCharaQuestionNo(kRelation, answered < kQuestions ? answered + 1 : kQuestions);
        data->setCharaQuestionPushRead(kRelation, answered - 1);
        for (int q = 1; q <= answered; ++q) {
            data->setCharaQuestionPushTime(kRelation, q, kStart - 90000 + q * 600);
            data->setCharaChoiceAnswerKey(kRelation, q, "AnswerGood");
            data->setUserChoiceTimeCharaQuestionNo(kRelation, q, kStart - 89900 + q * 600);
        }
        data->setCharaQuestionPushTime(kRelation, answered + 1, kStart - 100);
    }
    // Opening as the screen base does it: the character's two table entries read, the scene
    // made, switched to and entered in one frame, drawn.
    Lime::LimeTalkDetailLayer* open()
    {
        engine::Scene* scene = Lime::LimeTalkDetailLayer::scene(kRelation, common::SimFunc::getRelationGameList(kRelation),
                                                                common::SimFunc::toRelationTagGetCharacterList(kRelation));
        if (!scene)
            return nullptr;
        auto* director = engine::Director::getInstance();
        director->replaceScene(scene);
        director->mainLoop(kFrame);
        engine::AutoreleasePool::getInstance().clear();
        return dynamic_cast<Lime::LimeTalkDetailLayer*>(scene->getChildren().empty() ? nullptr : scene->getChildren()[0]);
    }
};

// Opening a conversation whose 15 questions are all answered: the whole history (62 blocks)
// rebuilt from the store and the tables, laid out and drawn once. `cold` empties the
// sprite-frame and texture caches before each opening, so its sheets are read and decoded in
// it; otherwise one untimed opening before the loop has loaded them (the loading screen loads
// these sheets in the game) and each timed one is a repeat visit.
void openConversation(benchmark::State& state, bool cold)
{
    ConversationBench bench(kQuestions);
    if (!bench.renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    auto empty = [cold]() {
        engine::WorkerThreads::waitAll();
        if (!cold)
            return;
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    };
    if (!bench.open()) {
        state.SkipWithError("the conversation did not open");
        return;
    }
    empty();
    std::size_t blocks = 0;
    for (auto _ : state) {
        Lime::LimeTalkDetailLayer* screen = bench.open();
        if (!screen) {
            state.SkipWithError("the conversation did not open");
            return;
        }
        blocks = screen->getLineBlockList().size();
        state.PauseTiming();
        empty();
        state.ResumeTiming();
    }
    state.counters["blocks"] = static_cast<double>(blocks);
}

void BM_OpenAnsweredConversation(benchmark::State& state)
{
    openConversation(state, false);
}
BENCHMARK(BM_OpenAnsweredConversation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with no sheet or picture loaded yet.
void BM_OpenAnsweredConversationCold(benchmark::State& state)
{
    openConversation(state, true);
}
BENCHMARK(BM_OpenAnsweredConversationCold)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The tables an opening reads from their files: the game text (every character's questions
// and endings) once, and the character list for the screen's own entry.
void BM_ReadGameText(benchmark::State& state)
{
    ConversationBench bench(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(common::SimFunc::getRelationGameList(kRelation));
}
BENCHMARK(BM_ReadGameText)->Unit(benchmark::kMillisecond);

void BM_ReadCharacterList(benchmark::State& state)
{
    ConversationBench bench(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(common::SimFunc::toRelationTagGetCharacterList(kRelation));
}
BENCHMARK(BM_ReadCharacterList)->Unit(benchmark::kMicrosecond);

// One frame of that conversation while the column scrolls: the update and the draw.
void BM_ScrollFrame(benchmark::State& state)
{
    ConversationBench bench(kQuestions);
    Lime::LimeTalkDetailLayer* screen = bench.open();
    if (!bench.renderer || !screen || !screen->getScrollView()) {
        state.SkipWithError("the conversation did not open");
        return;
    }
    // The background picture decoded on its worker and in place.
    engine::WorkerThreads::waitAll();
    engine::Director::getInstance()->mainLoop(kFrame);
    benchsupport::scrollEachRound(state, screen->getScrollView());
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMillisecond);

// Answering: the tap's handler on the main thread, from the kind to the stored answer, the
// new block and the schedule's worker started (the worker itself runs beside it).
void BM_Answer(benchmark::State& state)
{
    // Question 13 (an ordinary one) waits, with twelve answered above it.
    constexpr int kAnswered = 12;
    ConversationBench bench(kAnswered);
    Lime::LimeTalkDetailLayer* screen = bench.open();
    if (!screen) {
        state.SkipWithError("the conversation did not open");
        return;
    }
    auto* data = common::DataManager::getInstance();
    engine::Node* button = engine::Node::create();
    button->retain();
    button->setTag(1);
    for (auto _ : state) {
        screen->__setCharaPercentage(button);
        state.PauseTiming();
        engine::WorkerThreads::waitAll();
        // Taken back for the next round, as the rewarded video would.
        common::GameManager::getInstance()->resetActionListGetQuestionNo(kRelation);
        data->setCharaChoiceAnswerKey(kRelation, kAnswered + 1, "");
        data->setUserChoiceTimeCharaQuestionNo(kRelation, kAnswered + 1, 0);
        screen->__recoveryChoice(nullptr);
        engine::AutoreleasePool::getInstance().clear();
        state.ResumeTiming();
    }
    button->release();
}
BENCHMARK(BM_Answer)->Unit(benchmark::kMillisecond);

} // namespace
