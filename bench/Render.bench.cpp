/*
 * Times two drawing costs on the game font: a whole frame of a busy scene, and laying out one long
 * label again. Both take their text from chineseText, which picks characters out of the font
 * itself, so each has a glyph. The frame benchmark lends its own offscreen renderer to the shared
 * director, builds the scene, steps it once untimed and takes both away at the end. The layout
 * benchmark runs no frames.
 */
#include "engine/actions/ActionManager.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Utf8.h"
#include "engine/director/Director.h"
#include "engine/render/BMFont.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string gameFont = std::string(TEST_RESOURCES_DIR) + "/fonts/myFontCommon.fnt";

// count CJK characters of the game font, starting at the offset-th one.
std::string chineseText(int count, int offset)
{
    engine::BMFont* font = engine::BMFont::getOrLoad(gameFont);
    std::vector<char32_t> cjk;
    for (const auto& [c, glyph] : font->getGlyphs())
        if (c >= 0x4E00 && c <= 0x9FFF)
            cjk.push_back(c);
    // Sorted so that offset counts in code point order, whatever order the glyphs come in; past
    // the last character the pick wraps to the first, which needs at least one found.
    std::sort(cjk.begin(), cjk.end());
    std::string text;
    for (int i = 0; i < count; ++i)
        text += engine::Utf8::encode(cjk[std::size_t(i + offset) % cjk.size()]);
    return text;
}

// One frame of a scene of 300 nodes (100 labels, 150 sprites, 49 groups and the scene),
// 20 of them turning: the director's update and the draw to a 640 x 1136 offscreen surface.
// The labels are like a screen's names, times and short lines: 2 to 8 Chinese characters
// (500 in all) at the bubble text's scale.
void BM_FrameOf300Nodes(benchmark::State& state)
{
    // Set before the renderer is made, so that SDL starts without a display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto renderer = engine::SdlRenderer::createOffscreen(640, 1136, 640);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setRenderer(renderer.get());
    engine::Scene* scene = engine::Scene::create();
    const std::string sheet = std::string(TEST_FIXTURES_DIR) + "/render/sheet.png";
    int turning = 0;
    int glyphs = 0;
    for (int g = 0; g < 49; ++g) {
        engine::Node* group = engine::Node::create();
        // Seven columns by rows of 160: group 10 is column 3, row 1, at (290, 180).
        group->setPosition(float(g % 7) * 90 + 20, float(g / 7) * 160 + 20);
        scene->addChild(group);
        for (int k = 0; k < 3; ++k) {
            engine::Sprite* sprite = engine::Sprite::create(sheet);
            sprite->setPosition(float(k) * 24, 0);
            sprite->setScale(1.5f);
            group->addChild(sprite);
            // Only a group's first sprite turns, so groups 0 to 19 have one each.
            if (turning < 20 && k == 0) {
                sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 90)));
                ++turning;
            }
        }
    }
    // The groups hold 147 sprites; these make 150.
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* sprite = engine::Sprite::create(sheet);
        sprite->setPosition(600, float(i) * 40 + 40);
        scene->addChild(sprite);
    }
    for (int i = 0; i < 100; ++i) {
        // Offsets step by 8, the longest length, so neighbouring labels share no characters until
        // the pick wraps.
        engine::Label* label = engine::Label::createWithBMFont(gameFont, chineseText(2 + i % 7, i * 8));
        label->setScale(0.6f);
        label->setPosition(float(i % 4) * 160 + 80, float(i / 4) * 44 + 30);
        glyphs += label->getGlyphCount();
        scene->addChild(label);
    }
    director->runWithScene(scene);
    // Keeps the first frame's one-time work out of the timing.
    director->mainLoop(1.0f / 60.0f);
    int triangles = 0;
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
        triangles = renderer->getTriangleCount();
    }
    state.counters["triangles"] = triangles;
    state.counters["glyphs"] = glyphs;
    state.counters["actions"] = double(engine::ActionManager::getMain()->getNumberOfRunningActions());
    director->reset();
    // The director was given a plain pointer to the renderer, which is destroyed when this
    // function returns.
    director->setRenderer(nullptr);
    engine::AutoreleasePool::getInstance().clear();
}
BENCHMARK(BM_FrameOf300Nodes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Laying out a 200-character Chinese label whose glyphs are already loaded.
void BM_LayoutChineseLabel200(benchmark::State& state)
{
    const std::string a = chineseText(200, 0);
    // One character further on than a, so each round sets a text other than the current one.
    const std::string b = chineseText(200, 1);
    engine::Label* label = engine::Label::createWithBMFont(gameFont, a);
    // No parent holds the label, so this reference keeps it alive through the loop.
    label->retain();
    label->setLineHeight(48);
    label->setMaxLineWidth(640);
    bool flip = false;
    for (auto _ : state) {
        label->setString(flip ? a : b);
        flip = !flip;
        benchmark::DoNotOptimize(label->getContentSize());
    }
    state.counters["lines"] = label->getStringNumLines();
    label->release();
    engine::AutoreleasePool::getInstance().clear();
}
BENCHMARK(BM_LayoutChineseLabel200)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
