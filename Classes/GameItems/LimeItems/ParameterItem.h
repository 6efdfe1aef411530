#pragma once

#include "Common/LayoutBacked.h"
#include "GameItems/LimeItems/ParameterTimeline.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
} // namespace engine

namespace Lime {

// The affection meter of the conversation header, read from
// "ccbItems/LimeTalkDetailParameter.ccbi" (node name "paramNode"): a heart ("meterBg") that
// fills from the bottom with the character's stored affection (0 to 100) and the whole
// percent beside it ("meterNum"). The filling bar ("meter.png" of
// "ccbResources/Menu/Lime/LimeTalk.plist") is made each time the meter enters the stage; it
// never draws more than 99.9. The layout's box is the meter's content size, its anchor the
// box's bottom-right corner. Driven through common::GameCommon. Main thread.
class ParameterItem : public engine::Layer, public common::LayoutBacked<ParameterItem> {
public:
    static constexpr float kBarMax = 99.9f;
    // Seconds before the first step of a count, and between steps.
    static constexpr float kCountDelay = 2.0f;
    static constexpr float kCountStep = 0.05f;

    // Autoreleased, with no members yet; null when the layer cannot be made.
    static ParameterItem* create();
    static const Table& layoutTable();

    ~ParameterItem() override;
    bool init() override;
    // Makes the bar under "meterBg" (showing 100 until a value is drawn).
    void onEnter() override;
    // Draws the stored value of the kept character again.
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Keeps the character and draws its stored value.
    void createItem(int relationId);
    // Keeps the character without drawing.
    void setRelationId(int relationId) { _relationId = relationId; }
    int getRelationId() const { return _relationId; }

    // The stored value: the whole percent (never below 0%) and the bar (0 below 0, 99.9
    // above 99). A relation id below 1 changes nothing.
    void __initCharaPercentage(int relationId);
    // The stored value with the percent clamped to 0..100.
    void resetCharaPercentage();
    // "0%" and an empty bar.
    void setDefaultPercentage();
    // Counts from start to start + add: the percent in whole steps and the bar in steps of 1
    // from the unrounded start, one step every 0.05 s from 2 s on, each clamped (0..100 for
    // the percent, 0..99.9 for the bar).
    void setCharaPercentage(float start, float add);
    void __setPercentage(float start, float end);
    void __setPercentageBar(float start, float end);
    // 1 "ChangeTimeline", 2 "KeyAnserTimeline", 3 "KeyAnserMoveTimeline", else "Default Timeline".
    void setTimeline(ParameterTimeline timeline);

    engine::Sprite* getMeterBg() const { return _meterBg.get(); }
    engine::Label* getMeterNum() const { return _meterNum.get(); }
    // Null until the meter has entered the stage.
    engine::ProgressTimer* getBar() const { return _bar.get(); }

protected:
    ParameterItem() = default;

private:
    void __showPercent(int percent);
    void __showBar(float percentage);

    engine::RefPtr<engine::ProgressTimer> _bar;
    engine::RefPtr<engine::Sprite> _meterBg;
    engine::RefPtr<engine::Label> _meterNum;
    int _relationId = 0;
};

} // namespace Lime
