/*
 * Creates particle systems and sets them up from named layout values. A name is first looked up in
 * three static tables that pair it with a setter taking a float, a vector or a color; a hit
 * converts the value and calls the setter through the member pointer. Other names, such as
 * "texture", "mode" and "blend", are handled one by one, and the rest go to NodeLoader. When a
 * value can't be used, the method returns false before touching the system.
 */
#include "engine/layout/ParticleSystemQuadLoader.h"

#include "engine/cache/TextureCache.h"
#include "engine/layout/LayoutValue.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/scene/ParticleSystemQuad.h"
#include "engine/scene/SpriteFrame.h"

#include <map>

namespace engine {

namespace {

using PS = ParticleSystemQuad;
using FloatSetter = void (PS::*)(float);
using VecSetter = void (PS::*)(const Vec2&);
using ColorSetter = void (PS::*)(const PS::ColorF&);

// Built on the first call and shared by later ones, so an iterator from one call can be compared
// with end() from another. A new float property needs only a row here, unless its range has to be
// limited.
const std::map<std::string, FloatSetter>& floatSetters()
{
    static const std::map<std::string, FloatSetter> setters = {
        {"duration", &PS::setDuration},
        {"emissionRate", &PS::setEmissionRate},
        {"life", &PS::setLife},
        {"lifeVar", &PS::setLifeVar},
        {"angle", &PS::setAngle},
        {"angleVar", &PS::setAngleVar},
        {"speed", &PS::setSpeed},
        {"speedVar", &PS::setSpeedVar},
        {"tangentialAccel", &PS::setTangentialAccel},
        {"tangentialAccelVar", &PS::setTangentialAccelVar},
        {"radialAccel", &PS::setRadialAccel},
        {"radialAccelVar", &PS::setRadialAccelVar},
        {"startRadius", &PS::setStartRadius},
        {"startRadiusVar", &PS::setStartRadiusVar},
        {"endRadius", &PS::setEndRadius},
        {"endRadiusVar", &PS::setEndRadiusVar},
        {"rotatePerSecond", &PS::setRotatePerSecond},
        {"rotatePerSecondVar", &PS::setRotatePerSecondVar},
        {"startSize", &PS::setStartSize},
        {"startSizeVar", &PS::setStartSizeVar},
        {"endSize", &PS::setEndSize},
        {"endSizeVar", &PS::setEndSizeVar},
        {"startSpin", &PS::setStartSpin},
        {"startSpinVar", &PS::setStartSpinVar},
        {"endSpin", &PS::setEndSpin},
        {"endSpinVar", &PS::setEndSpinVar},
    };
    return setters;
}

// These values are read with LayoutValue::toVec2. A key here wins over the same name further down
// or in NodeLoader.
const std::map<std::string, VecSetter>& vecSetters()
{
    static const std::map<std::string, VecSetter> setters = {
        {"sourcePosition", &PS::setSourcePosition},
        {"posVar", &PS::setPosVar},
        {"gravity", &PS::setGravity},
    };
    return setters;
}

// These setters take a ColorF read by toColorF, unlike "color" in NodeLoader, which is read as a
// Color3B.
const std::map<std::string, ColorSetter>& colorSetters()
{
    static const std::map<std::string, ColorSetter> setters = {
        {"startColor", &PS::setStartColor},
        {"startColorVar", &PS::setStartColorVar},
        {"endColor", &PS::setEndColor},
        {"endColorVar", &PS::setEndColorVar},
    };
    return setters;
}

// Accepts only a list of exactly four values that convert to float, passed on in list order: [1,
// 0.5, 0, 1] is taken, while [1, 0.5, 0] is refused, with no default for the fourth. Values aren't
// clamped. out is written after all four convert, so it stays unchanged on failure.
bool toColorF(const VariantValue& value, PS::ColorF& out)
{
    if (value.getType() != VariantValue::Type::VECTOR)
        return false;
    const auto& v = value.asVariantVector();
    if (v.size() != 4)
        return false;
    float c[4];
    for (int i = 0; i < 4; ++i) {
        if (!LayoutValue::toFloat(v[i], c[i]))
            return false;
    }
    out = PS::ColorF{c[0], c[1], c[2], c[3]};
    return true;
}

} // namespace

ParticleSystemQuadLoader* ParticleSystemQuadLoader::loader()
{
    auto* l = new ParticleSystemQuadLoader();
    l->autorelease();
    return l;
}

Node* ParticleSystemQuadLoader::createNode(Node*, LayoutReader*)
{
    return ParticleSystemQuad::create();
}

bool ParticleSystemQuadLoader::onHandleProperty(Node* node, Node* parent, const std::string& name,
                                                const VariantValue& value, LayoutReader* reader)
{
    auto* ps = dynamic_cast<ParticleSystemQuad*>(node);
    if (!ps)
        return NodeLoader::onHandleProperty(node, parent, name, value, reader);
    float f;
    Vec2 v;
    PS::ColorF c;
    std::string s;
    if (auto it = floatSetters().find(name); it != floatSetters().end()) {
        // Written as !(f <= MAX) and not f > MAX so that a NaN, for which both comparisons are
        // false, is refused too. The limit applies to emissionRate alone.
        if (!LayoutValue::toFloat(value, f) || (name == "emissionRate" && !(f <= PS::MAX_EMISSION_RATE)))
            return false;
        (ps->*(it->second))(f);
        return true;
    }
    if (auto it = vecSetters().find(name); it != vecSetters().end()) {
        if (!LayoutValue::toVec2(value, v))
            return false;
        (ps->*(it->second))(v);
        return true;
    }
    if (auto it = colorSetters().find(name); it != colorSetters().end()) {
        if (!toColorF(value, c))
            return false;
        (ps->*(it->second))(c);
        return true;
    }
    if (name == "totalParticles") {
        int n;
        // At least one particle is required, and the upper bound itself is allowed.
        if (!LayoutValue::toInt(value, n) || n < 1 || n > PS::MAX_TOTAL_PARTICLES)
            return false;
        ps->setTotalParticles(n);
        return true;
    }
    if (name == "texture") {
        if (!LayoutValue::toString(value, s))
            return false;
        Texture2D* texture = TextureCache::getInstance()->addImage(s);
        if (!texture)
            return false;
        ps->setTexture(texture);
        return true;
    }
    if (name == "textureFrame") {
        SpriteFrame* frame = SpriteLoader::frameFromValue(value);
        if (!frame)
            return false;
        // A frame may cover just part of its texture, so its rectangle goes along; the "texture"
        // branch hands over the texture alone.
        ps->setTextureWithRect(frame->getTexture(), frame->getRect());
        return true;
    }
    if (name == "mode") {
        if (!LayoutValue::toString(value, s) || (s != "gravity" && s != "radius"))
            return false;
        // Only two words get past the test above, so what isn't "gravity" is "radius".
        ps->setEmitterMode(s == "gravity" ? PS::Mode::GRAVITY : PS::Mode::RADIUS);
        return true;
    }
    if (name == "positionType") {
        if (!LayoutValue::toString(value, s))
            return false;
        if (s == "free")
            ps->setPositionType(PS::PositionType::FREE);
        else if (s == "relative")
            ps->setPositionType(PS::PositionType::RELATIVE);
        else if (s == "grouped")
            ps->setPositionType(PS::PositionType::GROUPED);
        else
            return false;
        return true;
    }
    if (name == "blend") {
        BlendFunc blend;
        if (!SpriteLoader::blendFromValue(value, blend))
            return false;
        ps->setBlendFunc(blend);
        return true;
    }
    if (name == "randomSeed") {
        int seed;
        if (!LayoutValue::toInt(value, seed))
            return false;
        // A negative seed wraps modulo 2^32, so -1 becomes 4294967295.
        ps->setRandomSeed(static_cast<std::uint32_t>(seed));
        return true;
    }
    if (name == "autoRemoveOnFinish" || name == "active") {
        bool flag;
        if (!LayoutValue::toBool(value, flag))
            return false;
        // "active" works as a command: true calls resetSystem and false calls stopSystem as soon
        // as the property is handled, so its place among the other properties matters.
        if (name == "autoRemoveOnFinish")
            ps->setAutoRemoveOnFinish(flag);
        else if (flag)
            ps->resetSystem();
        else
            ps->stopSystem();
        return true;
    }
    return NodeLoader::onHandleProperty(node, parent, name, value, reader);
}

} // namespace engine
