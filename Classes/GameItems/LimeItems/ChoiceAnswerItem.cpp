/*
 * Plays the animation for one kind of answer. setTimeline stores the kind and starts the matching
 * timeline; the layout's callbacks then come back through __callParticle and __callbackParam to
 * start the particles and the hearts. Those steps all read _answerKind, so the kind has to be set
 * before they run.
 */
#include "GameItems/LimeItems/ChoiceAnswerItem.h"

#include "engine/actions/BezierBy.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/ParticleSystemQuad.h"

namespace Lime {

ChoiceAnswerItem* ChoiceAnswerItem::create()
{
    auto* item = new ChoiceAnswerItem;
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

const ChoiceAnswerItem::Table& ChoiceAnswerItem::layoutTable()
{
    static const Table table = Table()
                                   .member("backParticle01", &ChoiceAnswerItem::_backParticle01)
                                   .member("backParticle03", &ChoiceAnswerItem::_backParticle03)
                                   .member("particleHeart", &ChoiceAnswerItem::_particleHeart)
                                   .callFunc("callParticle", &ChoiceAnswerItem::__callParticle)
                                   .callFunc("callbackParam", &ChoiceAnswerItem::__callbackParam);
    return table;
}

ChoiceAnswerItem::~ChoiceAnswerItem() = default;

bool ChoiceAnswerItem::init()
{
    return engine::Layer::init();
}

void ChoiceAnswerItem::onEnter()
{
    engine::Layer::onEnter();
    if (_backParticle01)
        _backParticle01->setBlendFunc(engine::BlendFunc{770, 771});
}

void ChoiceAnswerItem::onEnterTransitionDidFinish()
{
    engine::Layer::onEnterTransitionDidFinish();
}

void ChoiceAnswerItem::onExit()
{
    engine::Layer::onExit();
}

void ChoiceAnswerItem::setTimeline(AnswerTimeline kind)
{
    // Stored before the timeline starts, since the timeline's callbacks choose their effects by
    // it.
    _answerKind = kind;
    switch (kind) {
    case AnswerTimelineBad: runTimeline("playAnswerBadAnime"); break;
    case AnswerTimelineGood: runTimeline("playAnswerGoodAnime"); break;
    case AnswerTimelineExcellent: runTimeline("playAnswerExcellentAnime"); break;
    // A value outside the three kinds plays the neutral timeline and has no particle system.
    default: runTimeline("Default Timeline"); break;
    }
}

// A good answer has no particle system, so starting or stopping it does nothing. The result is
// also null when the layout did not supply the member.
engine::ParticleSystemQuad* ChoiceAnswerItem::__particleOfKind() const
{
    switch (_answerKind) {
    case AnswerTimelineBad: return _backParticle01.get();
    case AnswerTimelineExcellent: return _backParticle03.get();
    default: return nullptr;
    }
}

void ChoiceAnswerItem::__callParticle(engine::Node*)
{
    __startParticle();
}

void ChoiceAnswerItem::__callbackParam(engine::Node*)
{
    __moveAnimeHeart();
}

void ChoiceAnswerItem::__startParticle()
{
    if (engine::ParticleSystemQuad* particle = __particleOfKind())
        particle->resetSystem();
}

void ChoiceAnswerItem::__stopParticle()
{
    if (engine::ParticleSystemQuad* particle = __particleOfKind())
        particle->stopSystem();
}

void ChoiceAnswerItem::__moveAnimeHeart()
{
    if (!_particleHeart)
        return;
    // The flight scales with the window: a height of 1136 gives a = 568 - 168 = 400, and the
    // curve's points become (60, 175), (-60, 350) and (250, 400). BezierBy takes them relative to
    // where the heart is when the curve starts.
    const float a = engine::Director::getInstance()->getWinSize().height * 0.5f - 168.0f;
    const engine::BezierConfig curve{engine::Vec2(60, (a - 50) * 0.5f), engine::Vec2(-60, a - 50), engine::Vec2(250, a)};
    int i = 0;
    for (engine::Node* heart : _particleHeart->getChildren()) {
        // The same heart nodes serve every run, and an earlier flight leaves them moved and faded
        // out, so each one is put back first.
        heart->setPosition(engine::Vec2(0, 0));
        heart->setOpacity(0);
        heart->setVisible(true);
        if (_answerKind == AnswerTimelineBad)
            heart->setColor(engine::Color3B(166, 166, 166));
        else if (_answerKind == AnswerTimelineGood || _answerKind == AnswerTimelineExcellent)
            heart->setColor(engine::Color3B(255, 0, 0));
        // A heart rises and fades in for 0.2 s, then follows the curve for 1 s while fading out
        // over 1.25 s. The fade outlasts the curve, so one flight takes 1.45 s.
        auto* flight = engine::Sequence::create(
            engine::Spawn::create(engine::FadeIn::create(0.2f), engine::MoveTo::create(0.2f, engine::Vec2(10, 50))),
            engine::Spawn::create(engine::BezierBy::create(1.0f, curve), engine::FadeOut::create(1.25f)));
        // Heart i waits i times kHeartSpacing, so the first leaves at once and the others follow
        // in a line.
        heart->runAction(engine::Sequence::create(engine::DelayTime::create(kHeartSpacing * static_cast<float>(i)), flight));
        ++i;
        // A good answer sends a single heart; the other kinds send every child.
        if (_answerKind == AnswerTimelineGood)
            break;
    }
}

} // namespace Lime
