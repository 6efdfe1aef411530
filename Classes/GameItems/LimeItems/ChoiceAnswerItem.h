#pragma once

#include "Common/LayoutBacked.h"
#include "GameItems/LimeItems/AnswerTimeline.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {
class ParticleSystemQuad;
}

namespace Lime {

// The reaction that plays over the conversation when an answer is picked, read from
// "ccbItems/LimeTalkDetailChoiceAnswer.ccbi" (node name "choiceNode"): one timeline per
// answer kind; its "callParticle" call restarts the kind's particles (bad "backParticle01",
// excellent "backParticle03", good none) and its "callbackParam" call flies the hearts (the
// children of "particleHeart") along a curve up to the affection meter: grey for a bad
// answer, red otherwise, one heart for a good answer and all of them, 0.2 s apart, for the
// others. Its origin is the left edge of the screen at mid-height. Main thread.
class ChoiceAnswerItem : public engine::Layer, public common::LayoutBacked<ChoiceAnswerItem> {
public:
    static constexpr float kHeartSpacing = 0.2f;

    // Autoreleased, with no members yet; null when the layer cannot be made.
    static ChoiceAnswerItem* create();
    static const Table& layoutTable();

    ~ChoiceAnswerItem() override;
    bool init() override;
    // Gives "backParticle01" normal alpha blending (770, 771).
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // Keeps the kind and plays 0 "playAnswerBadAnime", 1 "playAnswerGoodAnime",
    // 2 "playAnswerExcellentAnime", another value "Default Timeline".
    void setTimeline(AnswerTimeline kind);
    AnswerTimeline getAnswerKind() const { return _answerKind; }

    // Timeline calls.
    void __callParticle(engine::Node* node);
    void __callbackParam(engine::Node* node);
    void __startParticle();
    void __stopParticle();
    // Puts every heart back at (0, 0), transparent, coloured by the kind, and flies them.
    void __moveAnimeHeart();

    engine::ParticleSystemQuad* getBackParticle01() const { return _backParticle01.get(); }
    engine::ParticleSystemQuad* getBackParticle03() const { return _backParticle03.get(); }
    engine::Node* getParticleHeart() const { return _particleHeart.get(); }

protected:
    ChoiceAnswerItem() = default;

private:
    engine::ParticleSystemQuad* __particleOfKind() const;

    engine::RefPtr<engine::ParticleSystemQuad> _backParticle01;
    engine::RefPtr<engine::ParticleSystemQuad> _backParticle03;
    engine::RefPtr<engine::Node> _particleHeart;
    AnswerTimeline _answerKind = AnswerTimelineBad;
};

} // namespace Lime
