/*
 * Draws a character's stored value as a percent label and a filling bar, and animates changes to
 * both. onEnter builds a fresh bar, and onEnterTransitionDidFinish then draws the value of the
 * kept relation id into it. setCharaPercentage schedules one delayed action per step on the label
 * and on the bar; it reads and writes no stored value, so the caller supplies the start and the
 * change.
 */
#include "GameItems/LimeItems/ParameterItem.h"

#include "Common/DataManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Lime {

namespace {
constexpr const char* kSheet = "ccbResources/Menu/Lime/LimeTalk.plist";
constexpr const char* kSheetTexture = "ccbResources/Menu/Lime/LimeTalk.png";
constexpr const char* kBarFrame = "meter.png";

std::string percentText(int percent)
{
    // The longest int takes eleven characters; with the percent sign and the terminator that is 13
    // of the 16 bytes.
    char text[16];
    std::snprintf(text, sizeof text, "%d%%", percent);
    return text;
}
} // namespace

ParameterItem* ParameterItem::create()
{
    auto* item = new ParameterItem;
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

const ParameterItem::Table& ParameterItem::layoutTable()
{
    static const Table table =
        Table().member("meterBg", &ParameterItem::_meterBg).member("meterNum", &ParameterItem::_meterNum);
    return table;
}

// Defined here because the RefPtr members need the complete types, which the header only
// forward-declares.
ParameterItem::~ParameterItem() = default;

bool ParameterItem::init()
{
    return engine::Layer::init();
}

void ParameterItem::onEnter()
{
    engine::Layer::onEnter();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet, kSheetTexture);
    if (!_meterBg)
        return;
    // Each entry makes a new bar, so the one from an earlier entry is taken off first; otherwise
    // bars would pile up under the meter.
    if (_bar)
        _bar->removeFromParent();
    _bar = nullptr;
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(kBarFrame);
    engine::ProgressTimer* bar = picture ? engine::ProgressTimer::create(picture) : nullptr;
    if (!bar) {
        engine::log("ParameterItem: no bar picture \"%s\"", kBarFrame);
        return;
    }
    bar->setType(engine::ProgressTimer::Type::BAR);
    bar->setPercentage(100);
    // Only the height changes with the percentage, and the midpoint's y of 0 fixes the bottom
    // edge, so the bar grows upwards.
    bar->setBarChangeRate(engine::Vec2(0, 1));
    bar->setMidpoint(engine::Vec2(1, 0));
    bar->setPosition(engine::Vec2(0, 0));
    bar->setAnchorPoint(engine::Vec2(0, 0));
    _bar = bar;
    _meterBg->addChild(bar);
}

void ParameterItem::onEnterTransitionDidFinish()
{
    engine::Layer::onEnterTransitionDidFinish();
    // The bar made in onEnter stands at 100, so the stored value has to be drawn again.
    __initCharaPercentage(_relationId);
}

void ParameterItem::onExit()
{
    engine::Layer::onExit();
}

void ParameterItem::createItem(int relationId)
{
    _relationId = relationId;
    __initCharaPercentage(relationId);
}

void ParameterItem::__showPercent(int percent)
{
    if (_meterNum)
        _meterNum->setString(percentText(percent));
}

void ParameterItem::__showBar(float percentage)
{
    if (_bar)
        _bar->setPercentage(percentage);
}

void ParameterItem::__initCharaPercentage(int relationId)
{
    if (relationId < 1)
        return;
    const float p = common::DataManager::getInstance()->getCharaParam(relationId);
    const int k = static_cast<int>(std::trunc(p));
    // A value below zero shows as 0%; one above 100 shows as stored.
    __showPercent(std::max(k, 0));
    // The label drops the fraction but the bar keeps it: 42.7 shows "42%" with the bar at 42.7. A
    // stored 120 shows "120%" with the bar at 99.9.
    __showBar(k < 0 ? 0.0f : (k > 99 ? kBarMax : p));
}

void ParameterItem::resetCharaPercentage()
{
    const float p = common::DataManager::getInstance()->getCharaParam(_relationId);
    // Unlike __initCharaPercentage, this also caps the label, so a stored 120 shows "100%".
    __showPercent(std::clamp(static_cast<int>(std::trunc(p)), 0, 100));
    __showBar(p < 0 ? 0.0f : (p >= 100 ? kBarMax : p));
}

void ParameterItem::setDefaultPercentage()
{
    __showPercent(0);
    __showBar(0);
}

void ParameterItem::setCharaPercentage(float start, float add)
{
    const float end = start + add;
    __setPercentage(start, end);
    // The label count gets the raw end and clamps each step itself; the bar gets an end already
    // limited to its own range.
    const float barEnd = end < 0 ? 0.0f : (end >= 100 ? kBarMax : end);
    __setPercentageBar(start, barEnd);
}

void ParameterItem::__setPercentage(float start, float end)
{
    if (!_meterNum)
        return;
    const int s = static_cast<int>(std::trunc(start));
    const int e = static_cast<int>(std::trunc(end));
    // The number of whole percents to pass through. From 42.5 to 47.5 it is 47 - 42 = 5, and the
    // label shows 43, 44, 45, 46, 47.
    const int n = std::abs(e - s);
    if (n < 1)
        return;
    const int step = s > e ? -1 : 1;
    engine::Label* label = _meterNum.get();
    int v = s;
    for (int i = 0; i < n; ++i) {
        // A count past the limit repeats it: from 98 with 5 added, the label shows 99 and then 100
        // four times.
        v = std::clamp(v + step, 0, 100);
        const std::string text = percentText(v);
        // All steps are scheduled now, each with its own delay: 2.00 s, 2.05 s, 2.10 s and so on.
        // The text is captured by value because the loop's local is gone when the callback runs.
        label->runAction(engine::Sequence::create(engine::DelayTime::create(kCountDelay + kCountStep * i),
                                                  engine::CallFunc::create([label, text] { label->setString(text); })));
    }
}

void ParameterItem::__setPercentageBar(float start, float end)
{
    if (!_bar)
        return;
    const bool down = start > end;
    // From 98 to a limited end of 99.9 the distance 1.9 rounds to 2 steps: the bar goes to 99,
    // then to 100, which is drawn as 99.9.
    const int m = static_cast<int>(std::round(down ? start - end : end - start));
    if (m < 1)
        return;
    engine::ProgressTimer* bar = _bar.get();
    float x = start;
    for (int i = 0; i < m; ++i) {
        x += down ? -1.0f : 1.0f;
        if (x < 0)
            x = 0;
        else if (x >= 100)
            x = kBarMax;
        const float shown = x;
        bar->runAction(engine::Sequence::create(engine::DelayTime::create(kCountDelay + kCountStep * i),
                                                engine::CallFunc::create([bar, shown] { bar->setPercentage(shown); })));
    }
}

void ParameterItem::setTimeline(ParameterTimeline timeline)
{
    switch (timeline) {
    case ParameterTimelineChange: runTimeline("ChangeTimeline"); break;
    case ParameterTimelineKeyAnser: runTimeline("KeyAnserTimeline"); break;
    case ParameterTimelineKeyAnserMove: runTimeline("KeyAnserMoveTimeline"); break;
    // Any other value, including the default one, returns the meter to its resting timeline.
    default: runTimeline("Default Timeline"); break;
    }
}

} // namespace Lime
